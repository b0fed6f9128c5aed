// koris2nv-cli --dictionary: the report of the soil-name dictionary in lines and in JSON, its exit
// status, a data folder left byte for byte as it was, and runs beside it that register names.
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "cli/batch_support.h"
#include "layers/cli_machine.h"
#include "support/split_lines.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::Has;
using test::Snapshot;

// The keys of a JSON document printed with an indent of two: those of its top-level object.
std::set<std::string> TopLevelKeys(const std::string& json) {
  std::set<std::string> keys;
  for (std::size_t start = 0, end; (end = json.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = json.substr(start, end - start);
    if (line.starts_with("  \"")) keys.insert(line.substr(3, line.find('"', 3) - 3));
  }
  return keys;
}

// The records of each file, as the JSON report gives them: main, then extension.
std::vector<long long> Records(const std::string& json) {
  std::vector<long long> records;
  const std::string key = "\"records\": ";
  for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
    records.push_back(std::stoll(json.substr(at + key.size())));
  }
  return records;
}

class DictionaryReportTest : public ::testing::Test {
 protected:
  void Write(TextView main, TextView extension) const {
    test::WriteCp932(scratch_.Data("KISHITU.TXT"), main);
    test::WriteCp932(scratch_.Data("XKISHITU.TXT"), extension);
  }
  CliResult Report(std::vector<std::string> more = {}) const {
    more.insert(more.begin(), "--dictionary");
    return scratch_.Run(more);
  }

  test::CliScratch scratch_;
};

TEST_F(DictionaryReportTest, EachFindingInLinesAndInJsonWithNothingWritten) {
  Write(u"2001,砂,S,S,    ,0000\n2002,礫,G,G,    ,0000\n",
        u"2001,砂,S,S,    ,0000\n2003,粘土,C,C,    ,0000\n2003,シルト,M,M,    ,0000\n\n"
        u"2004,ローム,L,L,    ,0000\n2005,ロ－ム,L,L,    ,0000\n2006,礫,G,G,    ,0000\n"
        u"5001,岩,R,R,    ,0000\n");
  const auto data = Snapshot(scratch_.DataFolder());
  const auto program = Snapshot(scratch_.Program().Folder());

  const CliResult text = Report();
  EXPECT_EQ(text.exitCode, 1) << text.err;
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(
      text.out,
      "KISHITU.TXT: 記録 2 件\n"
      "XKISHITU.TXT: 記録 7 件\n"
      "新しい土質名に付けられるコード: 残り 1993 個、次は 2007\n"
      "重複した土質名: 礫 — KISHITU.TXT 2 行目 2002、XKISHITU.TXT 7 行目 2006\n"
      "共有されたコード: 2003 — 粘土（XKISHITU.TXT 2 行目）、シルト（XKISHITU.TXT 3 行目）\n"
      "記録でない行: XKISHITU.TXT 4 行目（空行です）\n"
      "表記の揺れ: ローム 2004（XKISHITU.TXT 5 行目）、ロ－ム 2005（XKISHITU.TXT 6 行目）\n"
      "まとめ: 重複した土質名 1 件、共有されたコード 1 件、記録でない行 1 件、表記の揺れ 1 組\n");

  const CliResult json = Report({"--json"});
  EXPECT_EQ(json.exitCode, 1) << json.err;
  EXPECT_EQ(TopLevelKeys(json.out),
            std::set<std::string>({"files", "codesLeft", "nextCode", "duplicateNames",
                                   "sharedCodes", "brokenLines", "variantGroups"}))
      << json.out;
  for (const char* part :
       {"\"name\": \"XKISHITU.TXT\"", "\"codesLeft\": 1993", "\"nextCode\": \"2007\"",
        "\"why\": \"空行です\"", "\"name\": \"ロ－ム\""}) {
    EXPECT_TRUE(Has(json.out, part)) << part << "\n" << json.out;
  }
  EXPECT_EQ(Records(json.out), std::vector<long long>({2, 7}));

  EXPECT_EQ(Snapshot(scratch_.DataFolder()), data);
  EXPECT_EQ(Snapshot(scratch_.Program().Folder()), program);
  EXPECT_FALSE(fs::exists(scratch_ / "config"));
}

TEST_F(DictionaryReportTest, ExitStatusTellsASoundDictionaryAFaultyOneAndNoDataFolder) {
  Write(u"2001,砂,S,S,    ,0000\n",
        u"2001,砂,S,S,    ,0000\n2002,砂(細粒),S,S,    ,0000\n2003,砂（細粒）,S,S,    ,0000\n");
  const CliResult sound = Report();
  EXPECT_EQ(sound.exitCode, 0) << sound.err;
  // Variant groups are advice, not faults.
  EXPECT_TRUE(Has(sound.out, "表記の揺れ: 砂(細粒) 2002（XKISHITU.TXT 2 行目）、砂（細粒） 2003"))
      << sound.out;

  fs::remove(scratch_.Data("XKISHITU.TXT"));
  const CliResult missing = Report({"--json"});
  EXPECT_EQ(missing.exitCode, 1) << missing.err;
  EXPECT_TRUE(Has(missing.out, "\"records\": null")) << missing.out;
  EXPECT_TRUE(Has(missing.out, "\"why\": \"ファイルがありません\"")) << missing.out;

  const CliResult noFolder =
      scratch_.Program().Run({"--dictionary", "--data-folder", (scratch_ / "NONE").string()});
  EXPECT_EQ(noFolder.exitCode, 2);
  EXPECT_EQ(noFolder.err, " ZOVRIN の設定がありません.\n");
  EXPECT_EQ(noFolder.out, "");
}

TEST(DictionaryReportBesideRunsTest, AReportSeesTheDictionaryBeforeOrAfterARunNeverBetween) {
  test::CliMachine machine;
  constexpr int kNames = 300;
  int reportsBefore = 0;  // reports made before the run registered its names
  int reportsAfter = 0;
  for (int round = 0; round < 3; ++round) {
    std::vector<Text> names;
    for (int i = 0; i < kNames; ++i) {
      const std::string digits = std::to_string(round) + "-" + std::to_string(i);
      names.push_back(u"新" + DecodeUtf8(digits));
    }
    machine.WriteLog("A", names);
    const CliResult before = machine.RunWith({"--dictionary", "--json"});
    const std::vector<long long> was = Records(before.out);
    ASSERT_EQ(was.size(), 2u) << before.out;
    const std::vector<long long> after = {was[0] + kNames, was[1] + kNames};

    test::CliRun run = machine.Start("A");
    int afterInRound = 0;
    for (int report = 0; report < 40 && afterInRound < 2; ++report) {
      const CliResult seen = machine.RunWith({"--dictionary", "--json"});
      // Registrations pass the code 2105 the main file gives シルト: a shared code, exit 1.
      ASSERT_LE(seen.exitCode, 1) << seen.err;
      ASSERT_TRUE(Has(seen.out, "\"brokenLines\": []")) << seen.out;
      const std::vector<long long> records = Records(seen.out);
      ASSERT_TRUE(records == was || records == after) << seen.out;
      if (records == after) {
        ++afterInRound;
      } else {
        ++reportsBefore;
      }
    }
    reportsAfter += afterInRound;
    const CliResult ran = run.Wait();
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(Records(machine.RunWith({"--dictionary", "--json"}).out), after);
  }
  std::cout << "[ figures  ] reports beside the runs: " << reportsBefore
            << " saw the dictionary before a run's registrations, " << reportsAfter << " after\n";
}

TEST(DictionaryReportBesideRunsTest, ARunThatLeavesFewCodesSaysHowManyAndTheStopNamesTheReport) {
  test::CliMachine machine;
  const fs::path extension = machine.Data("XKISHITU.TXT");
  // The extension dictionary with its last code below 4000, before its first code of 4000 or more.
  const auto lastCode = [&](TextView line) {
    test::WriteCp932(extension,
                     u"2001,礫,G,G,    ,0000\n" + Text(line) + u"\n5001,岩,R,R,    ,0000\n");
  };

  machine.WriteLog("A", {u"新しい土"});
  const CliResult plenty = machine.RunWith({"--yes", "--json", "LOGS/A.JDF", "OUT/A"});
  EXPECT_EQ(plenty.exitCode, 0) << plenty.err;
  EXPECT_TRUE(Has(plenty.out, "\"codesLeft\": null")) << plenty.out;

  // Codes up to 3950 taken: the two new names get 3951 and 3952.
  lastCode(u"3950,泥,D,D,    ,0000");
  machine.WriteLog("B", {u"土一", u"土二"});
  const CliResult check = machine.RunWith({"--check", "LOGS/B.JDF"});
  EXPECT_TRUE(Has(check.out, "新しい土質名に付けられるコードは、残り 47 個になります。"))
      << check.out;
  const CliResult few = machine.RunWith({"--yes", "LOGS/B.JDF", "OUT/B"});
  EXPECT_EQ(few.exitCode, 0) << few.err;
  EXPECT_TRUE(Has(few.out,
                  "土質名を登録しました: 土二 3952（新しいコード）\n"
                  "新しい土質名に付けられるコードは、残り 47 個です。"))
      << few.out;
  machine.WriteLog("C", {u"土三"});
  const CliResult json = machine.RunWith({"--yes", "--json", "LOGS/C.JDF", "OUT/C"});
  EXPECT_TRUE(Has(json.out, "\"codesLeft\": 46")) << json.out;

  lastCode(u"3999,泥,D,D,    ,0000");
  machine.WriteLog("D", {u"土四"});
  const CliResult stopped = machine.RunWith({"--yes", "LOGS/D.JDF", "OUT/D"});
  EXPECT_EQ(stopped.exitCode, 1);
  EXPECT_TRUE(Has(stopped.err, "土質名辞書の報告（koris2nv-cli --dictionary")) << stopped.err;
}

}  // namespace
}  // namespace koris
