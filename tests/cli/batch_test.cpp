// koris2nv-cli with several sources: each data file as a run of its own would convert it.
#include <gtest/gtest.h>

#include <set>

#include "cli/batch_support.h"
#include "layers/cli_machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::Has;

// The line of stdout that holds part.
std::string LineWith(const std::string& out, const std::string& part) {
  const std::size_t at = out.find(part);
  if (at == std::string::npos) return {};
  const std::size_t start = out.rfind('\n', at) == std::string::npos ? 0 : out.rfind('\n', at) + 1;
  return out.substr(start, out.find('\n', at) - start);
}

std::vector<Text> Names(const char16_t* prefix, int from, int to) {
  std::vector<Text> names;
  for (int i = from; i < to; ++i) {
    const std::string n = std::to_string(i);
    names.push_back(Text(prefix) + Text(n.begin(), n.end()));
  }
  return names;
}

class BatchTest : public ::testing::Test {
 protected:
  fs::path Logs(const std::string& name) const { return machine.Root() / "LOGS" / name; }
  fs::path Out(const std::string& name = {}) const { return machine.Root() / "OUT" / name; }

  test::CliMachine machine;
};

TEST_F(BatchTest, OutputsAndDictionariesEqualThoseOfSingleRuns) {
  machine.WriteLog("X/L1", {u"砂", u"新A", u"礫", u"新B"});
  machine.WriteLog("X/L2", {u"新B", u"新C", u"粘土"});
  machine.WriteLog("Y/L3", {u"新C", u"新D"}, u"$C 1\n1.00\n1.30\n10\n10\n10\n30\n");
  const auto data = test::Snapshot(machine.Root() / "DATA");

  const CliResult batch =
      machine.RunWith({"--yes", Logs("X").string(), Logs("Y/L3.JDF").string(), Out().string()});
  ASSERT_EQ(batch.exitCode, 0) << batch.err << batch.out;
  EXPECT_TRUE(Has(batch.out, "3 / 3 件が正常に終了しました。")) << batch.out;
  EXPECT_TRUE(Has(LineWith(batch.out, "L2.JDF |"), "| 正常に終了 | 1")) << batch.out;
  const auto batchOut = test::Snapshot(Out());
  const auto batchData = test::Snapshot(machine.Root() / "DATA");
  EXPECT_EQ(batchOut.count("L3/X5.TXT"), 1u);

  test::Restore(machine.Root() / "DATA", data);
  fs::remove_all(Out());
  for (const char* log : {"X/L1", "X/L2", "Y/L3"}) {
    const std::string name = fs::path(log).filename().string();
    const CliResult single =
        machine.RunWith({"--yes", Logs(std::string(log) + ".JDF").string(), Out(name).string()});
    ASSERT_EQ(single.exitCode, 0) << single.err;
  }
  EXPECT_EQ(test::Snapshot(Out()), batchOut);
  EXPECT_EQ(test::Snapshot(machine.Root() / "DATA"), batchData);
}

TEST_F(BatchTest, AFaultyFileOrSourceIsALineOfTheSummaryAndTheOthersGoOn) {
  machine.WriteLog("OK1", {u"新A"});
  machine.WriteLog("BAD", {u"新B"}, u"$C 2\n1.00\n");
  machine.WriteLog("OK2", {u"新C"});
  fs::create_directories(Logs("EMPTY"));
  test::WriteBytes(Logs("EMPTY/notes.txt"), "not a data file");

  const CliResult batch = machine.RunWith(
      {"--yes", Logs("OK1.JDF").string(), Logs("BAD.JDF").string(), Logs("NONE.JDF").string(),
       Logs("EMPTY").string(), Logs("OK2.JDF").string(), Out().string()});
  EXPECT_EQ(batch.exitCode, 1) << batch.err;
  struct Row {
    const char* source;
    const char* result;
  };
  for (const Row& row : {Row{"OK1.JDF |", "| 正常に終了 | 1"}, Row{"BAD.JDF |", "| 途中で終了 | 1"},
                         Row{"NONE.JDF |", "| 途中で終了 | 0"}, Row{"EMPTY |", "| 途中で終了 | 0"},
                         Row{"OK2.JDF |", "| 正常に終了 | 1"}}) {
    EXPECT_TRUE(Has(LineWith(batch.out, row.source), row.result)) << row.source << "\n"
                                                                  << batch.out;
  }
  EXPECT_TRUE(Has(batch.out, "2 / 5 件が正常に終了しました。")) << batch.out;
  EXPECT_TRUE(Has(batch.err, "変換元ファイルが選択されていません。")) << batch.err;
  EXPECT_TRUE(Has(batch.err, "データファイル（*.jdf）も交換用データ（BED*.XML）もありません"))
      << batch.err;
  // The faulty file keeps the registration and the files of its stages before the fault.
  EXPECT_TRUE(fs::exists(Out("BAD/X1.TXT")));
  EXPECT_FALSE(fs::exists(Out("BAD/X5.TXT")));
  EXPECT_TRUE(fs::exists(Out("OK2/X1.TXT")));
  EXPECT_FALSE(fs::exists(Out("NONE")));
}

TEST_F(BatchTest, SameNamesInTwoFoldersGoIntoFoldersOfTheirOwn) {
  machine.WriteLog("P/B-1", {u"砂"});
  machine.WriteLog("Q/B-1", {u"礫"});
  fs::rename(Logs("Q/B-1.JDF"), Logs("Q/b-1.jdf"));
  machine.WriteLog("R/B-1", {u"粘土"});

  const CliResult batch = machine.RunWith({"--yes", Logs("P").string(), Logs("Q").string(),
                                           Logs("R/B-1.JDF").string(), Out().string()});
  ASSERT_EQ(batch.exitCode, 0) << batch.err << batch.out;
  EXPECT_TRUE(Has(test::ReadBytes(Out("B-1/X1.TXT")), test::Cp932(u"砂")));
  EXPECT_TRUE(Has(test::ReadBytes(Out("b-1~2/X1.TXT")), test::Cp932(u"礫")));
  EXPECT_TRUE(Has(test::ReadBytes(Out("B-1~3/X1.TXT")), test::Cp932(u"粘土")));
}

// A folder as the only source, to convert and to check: every data file in it, and no progress
// line where stderr is no terminal.
TEST_F(BatchTest, AFolderAloneIsEveryDataFileInIt) {
  machine.WriteLog("P/A", {u"新A"});
  machine.WriteLog("P/B", {u"新B"});
  const auto data = test::Snapshot(machine.Root() / "DATA");

  const CliResult check = machine.RunWith({"--check", Logs("P").string()});
  EXPECT_EQ(check.exitCode, 0) << check.err << check.out;
  EXPECT_TRUE(Has(check.out, "土質名を登録します: 新A")) << check.out;
  EXPECT_TRUE(Has(check.out, "土質名を登録します: 新B")) << check.out;
  EXPECT_TRUE(Has(check.out, "2 / 2 件が正常に終了しました。")) << check.out;
  EXPECT_TRUE(fs::is_empty(Out()));
  EXPECT_EQ(test::Snapshot(machine.Root() / "DATA"), data);

  const CliResult batch = machine.RunWith({"--yes", Logs("P").string(), Out().string()});
  ASSERT_EQ(batch.exitCode, 0) << batch.err << batch.out;
  EXPECT_TRUE(Has(batch.out, "2 / 2 件が正常に終了しました。")) << batch.out;
  EXPECT_TRUE(fs::exists(Out("A/X1.TXT")));
  EXPECT_TRUE(fs::exists(Out("B/X1.TXT")));
  EXPECT_FALSE(Has(batch.err, "[1/2]")) << batch.err;

  // A folder without data files says so.
  fs::create_directories(Logs("EMPTY"));
  const CliResult empty = machine.RunWith({"--yes", Logs("EMPTY").string(), Out().string()});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_TRUE(
      Has(empty.err, "フォルダにデータファイル（*.jdf）も交換用データ（BED*.XML）もありません。"))
      << empty.err;
  EXPECT_TRUE(Has(empty.out, "0 / 1 件が正常に終了しました。")) << empty.out;
}

TEST_F(BatchTest, ADestinationThatIsAFileIsRefusedBeforeAnything) {
  machine.WriteLog("A", {u"新A"});
  machine.WriteLog("B", {u"新B"});
  test::WriteBytes(Out("FILE"), "a file");
  const auto data = test::Snapshot(machine.Root() / "DATA");
  const CliResult batch = machine.RunWith(
      {"--yes", Logs("A.JDF").string(), Logs("B.JDF").string(), Out("FILE").string()});
  EXPECT_EQ(batch.exitCode, 2);
  EXPECT_TRUE(Has(batch.err, "変換先はフォルダではなくファイルです。")) << batch.err;
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(test::ReadBytes(Out("FILE")), "a file");
  EXPECT_EQ(test::Snapshot(machine.Root() / "DATA"), data);
}

// Single runs registering into the data folder while a batch goes through it: every name ends up
// in each dictionary once, and every X1.TXT carries the code the dictionary gives its name.
TEST_F(BatchTest, RunsBetweenTheFilesOfABatchLoseNothingAndRegisterNothingTwice) {
  constexpr int kLogs = 12;
  // One source alone is a single run, as before: the batch is a folder and one more file.
  for (int i = 0; i < kLogs; ++i) {
    const std::string name = (i == 0 ? "FIRST/L" : "B/L") + std::to_string(i);
    machine.WriteLog(name, Names(u"共", i * 5, i * 5 + 10));
  }
  for (int i = 0; i < 4; ++i) {
    machine.WriteLog("S" + std::to_string(i), Names(u"共", i * 15, i * 15 + 12));
  }
  test::CliRun batch = machine.StartWith(
      {"--yes", Logs("FIRST/L0.JDF").string(), Logs("B").string(), Out("BATCH").string()});
  for (int i = 0; i < 4; ++i) {
    const CliResult single = machine.Run("S" + std::to_string(i));
    EXPECT_EQ(single.exitCode, 0) << single.err;
  }
  const CliResult batchResult = batch.Wait();
  ASSERT_EQ(batchResult.exitCode, 0) << batchResult.err << batchResult.out;

  std::map<std::string, std::string> codes;  // name -> code in the main dictionary
  for (const char* file : {"KISHITU.TXT", "XKISHITU.TXT"}) {
    std::multiset<std::string> names;
    for (const auto& fields : test::ReadCommaLines(machine.Data(file)).lines) {
      names.insert(fields.at(1));
      if (std::string(file) == "KISHITU.TXT") codes[fields.at(1)] = fields.at(0);
    }
    for (const Text& name : Names(u"共", 0, kLogs * 5 + 5)) {
      EXPECT_EQ(names.count(test::Cp932(name)), 1u) << file << " " << test::Utf8(name);
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(Out())) {
    if (entry.path().filename() != "X1.TXT") continue;
    for (const auto& fields : test::ReadCommaLines(entry.path()).lines) {
      EXPECT_EQ(fields.at(2), codes[fields.at(3)]) << entry.path();
    }
  }
}

}  // namespace
}  // namespace koris
