// Real published exchange files (tests/exchange/real, public open data) through koris2nv-cli:
// each converts with the exit status and the outputs its README names, and a batch of them sums
// its problems up by kind.
#include <gtest/gtest.h>

#include "platform/codec.h"
#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::Has;
using test::ReadBytes;

const fs::path kReal = fs::path(KORIS_TEST_DIR) / "exchange" / "real";

// The lines of a code page 932 file in UTF-8, without their line ends; none without the file.
std::vector<std::string> LinesOf(const fs::path& file) {
  std::vector<std::string> lines;
  if (!fs::exists(file)) return lines;
  const std::string text = EncodeUtf8(DecodeCp932(ReadBytes(file)));
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

class RealExchangeFiles : public testing::Test {
 protected:
  void SetUp() override { scratch_.WriteEverySectionTables(); }

  struct Converted {
    CliResult run;
    std::vector<std::string> header;  // the data file's header lines, line 1 first
    std::vector<std::string> x1;
    std::vector<std::string> n9;
    fs::path folder;
  };

  Converted Convert(const std::string& name) const {
    const fs::path xml = kReal / (name + ".xml");
    Converted converted;
    // The run makes the last folder of its destination only.
    fs::create_directories(scratch_ / "OUT");
    converted.folder = scratch_ / "OUT" / name;
    converted.run = scratch_.Run({"--yes", xml.string(), converted.folder.string()});
    const fs::path jdf = scratch_ / (name + ".jdf");
    const CliResult toJdf = scratch_.Run({"--to-jdf", xml.string(), jdf.string()});
    EXPECT_EQ(toJdf.exitCode, converted.run.exitCode) << toJdf.out << toJdf.err;
    const std::vector<std::string> data = LinesOf(jdf);
    if (data.size() > 33 && data[0] == "$Z33") {
      converted.header.assign(data.begin() + 1, data.begin() + 34);
    }
    converted.x1 = LinesOf(converted.folder / "X1.TXT");
    converted.n9 = LinesOf(converted.folder / "N9.TXT");
    return converted;
  }

  test::CliScratch scratch_;
};

// Header lines first to first + 1 (counted from 1), as "a|b".
std::string HeaderLines(const std::vector<std::string>& header, std::size_t first) {
  if (header.size() < first + 1) return "no header";
  return header[first - 1] + "|" + header[first];
}

TEST_F(RealExchangeFiles, WithPlaceholdersConvertWithoutThem) {
  const Converted cbr = Convert("CBRDB_BEDCB53360338009");
  EXPECT_EQ(cbr.run.exitCode, 0) << cbr.run.out << cbr.run.err;
  EXPECT_FALSE(Has(cbr.run.out, "問題")) << cbr.run.out;
  EXPECT_TRUE(Has(cbr.run.out, "X5.TXT: 書き込みませんでした（$C セクションがありません）"));
  EXPECT_TRUE(Has(cbr.run.out, "N9.TXT: 書き込みませんでした（$W セクションがありません）"));
  EXPECT_EQ(cbr.x1.size(), 10u);
  EXPECT_EQ(HeaderLines(cbr.header, 6), "|");
  EXPECT_EQ(HeaderLines(cbr.header, 9), "57|7");

  const Converted kkr = Convert("KKRDB_BEDKK53350235001");
  EXPECT_EQ(kkr.run.exitCode, 0) << kkr.run.out << kkr.run.err;
  EXPECT_FALSE(Has(kkr.run.out, "問題")) << kkr.run.out;
  EXPECT_TRUE(Has(kkr.run.out, "X5.TXT: 書き込みませんでした（$C セクションがありません）"));
  EXPECT_EQ(kkr.x1.size(), 2u);
  EXPECT_EQ(kkr.n9.size(), 1u);
}

TEST_F(RealExchangeFiles, WithPartialDatesKeepTheYearAndMonth) {
  const struct {
    const char* name;
    const char* start;  // header lines 6 and 7
    const char* end;    // header lines 9 and 10
  } cases[] = {
      {"KKRDB_BEDKK53350235001", "|", "55|12"},
      {"KKRDB_BEDKK53366462005", "|", "1|8"},
      {"CBRDB_BEDCB53360416001", "|", "10|12"},
  };
  for (const auto& c : cases) {
    const Converted converted = Convert(c.name);
    EXPECT_EQ(converted.run.exitCode, 0) << c.name << converted.run.out << converted.run.err;
    EXPECT_FALSE(Has(converted.run.out, "日付")) << converted.run.out;
    EXPECT_EQ(HeaderLines(converted.header, 6), c.start) << c.name;
    EXPECT_EQ(HeaderLines(converted.header, 9), c.end) << c.name;
    ASSERT_GT(converted.header.size(), 10u);
    EXPECT_EQ(converted.header[10], "") << c.name;  // the day, unknown
  }
  // The level written 000.80 reads 0.80.
  const Converted level = Convert("CBRDB_BEDCB53360416001");
  ASSERT_EQ(level.n9.size(), 1u);
  EXPECT_TRUE(level.n9[0].ends_with(",   0.80")) << level.n9[0];
}

TEST_F(RealExchangeFiles, ThatSayNoWaterHaveNoWaterLevel) {
  for (const char* name :
       {"BOREHOLE_FUKUI_18000230851901500-BED0001", "BOREHOLE_FUKUI_18000230901900920-BED0001"}) {
    const Converted converted = Convert(name);
    EXPECT_EQ(converted.run.exitCode, 0) << name << converted.run.out << converted.run.err;
    EXPECT_TRUE(Has(converted.run.out, "N9.TXT: 書き込みませんでした（$W セクションがありません）"))
        << converted.run.out;
    for (const std::string& line : converted.n9) {
      EXPECT_FALSE(Has(line, "999.99") || Has(line, " 0.00")) << name << ": " << line;
    }
    EXPECT_FALSE(converted.x1.empty()) << name;
  }
}

TEST_F(RealExchangeFiles, WithEveryColumnOfTheSheetConvertAsBefore) {
  const Converted converted = Convert("BOREHOLE_FUKUI_18000231551304410-BED0001");
  EXPECT_EQ(converted.run.exitCode, 0) << converted.run.out << converted.run.err;
  EXPECT_EQ(converted.x1.size(), 10u);
  EXPECT_EQ(converted.n9.size(), 7u);
}

TEST_F(RealExchangeFiles, WithAnotherVersionsLayerNamesKeepTheirLayers) {
  const Converted converted = Convert("BOREHOLE_FUKUI_18000210472000331-BED0001");
  EXPECT_EQ(converted.run.exitCode, 0) << converted.run.out << converted.run.err;
  ASSERT_EQ(converted.x1.size(), 2u) << converted.run.out;
  EXPECT_TRUE(converted.x1[0].ends_with(",シルト")) << converted.x1[0];
  EXPECT_TRUE(converted.x1[1].ends_with(",シルト混じり砂")) << converted.x1[1];
  EXPECT_EQ(HeaderLines(converted.header, 6), "32|7");
}

TEST_F(RealExchangeFiles, InOneBatchAllCompleteAndTheSummaryCountsProblemsByKind) {
  const CliResult all = scratch_.Run({"--yes", kReal.string(), (scratch_ / "ALL").string()});
  EXPECT_EQ(all.exitCode, 0) << all.out << all.err;
  EXPECT_TRUE(Has(all.out, "8 / 8 件が正常に終了しました。")) << all.out;
  EXPECT_FALSE(Has(all.out, "問題の種類")) << all.out;

  // Two files whose dates cannot be read and a record that cannot: the kinds summed up.
  std::string bad = ReadBytes(kReal / "KKRDB_BEDKK53366462005.xml");
  for (const std::string date : {"0000-00-00", "1989-08-00"}) {
    bad.replace(bad.find(date), date.size(), "平成元年");
  }
  test::WriteBytes(scratch_ / "LOGS/A-BED.xml", bad);
  std::string record = ReadBytes(kReal / "CBRDB_BEDCB53360416001.xml");
  record.replace(record.find("000.80"), 6, "0-0.80");
  test::WriteBytes(scratch_ / "LOGS/B-BED.xml", record);
  const CliResult batch = scratch_.Run({"--yes", (scratch_ / "LOGS").string(),
                                        (kReal / "KKRDB_BEDKK53350235001.xml").string(),
                                        (scratch_ / "BATCH").string()});
  EXPECT_EQ(batch.exitCode, 1) << batch.out << batch.err;
  EXPECT_TRUE(Has(batch.out, "問題の種類: 読めない記録 1 件、日付が読めない 2 件\n")) << batch.out;
  EXPECT_TRUE(Has(batch.out, "1 / 3 件が正常に終了しました。")) << batch.out;
  EXPECT_TRUE(Has(batch.out, "1 番目の要素「孔内水位」は、「孔内水位_孔内水位」の値「0-0.80」"))
      << batch.out;
}

}  // namespace
}  // namespace koris
