#include "observations/stages.h"

#include <gtest/gtest.h>

#include "observations/interval_record.h"
#include "run/run_fault.h"
#include "support/machine.h"

namespace koris {
namespace {

using test::Cp932;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;

// One data file at C:\SRC\a.jdf, outputs in C:\OUT\.
class StageTest : public ::testing::Test {
 protected:
  StageTest() : ctx_(m_.Context(u"C:\\SRC\\a.jdf", u"C:\\OUT\\")) {
    std::filesystem::create_directories(m_.OnC("OUT"));
    ctx_.surveyYear = u" 1998";
  }

  // A new data file starts a new run's reading of it.
  void WriteSource(TextView text) {
    test::WriteCp932(m_.OnC("SRC/a.jdf"), text);
    ctx_.sourceText.reset();
  }
  std::filesystem::path Output(const std::string& name) const { return m_.OnC("OUT/" + name); }
  // The expected file: each line ended by CR LF, code page 932.
  static std::string Lines(const std::vector<Text>& lines) {
    Text text;
    for (const Text& line : lines) text += line + u"\r\n";
    return Cp932(text);
  }

  void RunPenetrationStage() { koris::RunPenetrationStage(ctx_); }
  void RunRemarkStage() { koris::RunRemarkStage(ctx_); }
  void RunIntervalStage() { koris::RunIntervalStage(ctx_); }
  void RunKeywordTextStage() { koris::RunKeywordTextStage(ctx_); }
  void RunDatedReadingStages() {
    RunDatedReadingStage(ctx_, u'H');
    RunDatedReadingStage(ctx_, u'W');
  }

  TestMachine m_;
  RunContext ctx_;
};

TEST_F(StageTest, PenetrationStageWritesOneLinePerSixLines) {
  WriteSource(u"$Z0\n$C2,xyz\n12.15\n50/15\n10\n20\n20/5\n\n13.15\n7/0\n\n\n\n\n$K1\n");
  RunPenetrationStage();
  EXPECT_EQ(ReadBytes(Output("X5.TXT")),
            Lines({u"  1,  12.15, 50,100, 15, 10, 10, 20, 10, 20,  5",
                   u"  2,  13.15,  7,  7,  0,   ,   ,   ,   ,   ,   "}));
}

TEST_F(StageTest, RemarkStageKeepsItsSlotsAcrossRecords) {
  struct Case {
    Text section;
    std::vector<Text> lines;
  };
  const std::vector<Case> cases = {
      {u"$K4\n2.50\nignored\nabc\ndef\n\t\n3.50 )\nx\nghi\n\x1f\n4.00\nx\n last \n\t\n9.99\n",
       {u"  1,   0.00,\"abc\\def\"", u"  2,   2.50,\"ghi\"", u"  3,   3.50,\"last\""}},
      // A lone terminator repeats the last line; a record without text keeps the last text.
      {u"$K2\n1.00)\nx\na\n\t\n\t\n2.00\nx\n\t\n3.00\nx\nb\n\t\n",
       {u"  1,   0.00,\"a\"", u"  2,   0.00,\"a\"", u"  3,   1.00,\"a\"", u"  4,   2.00,\"b\""}},
      // A first record without text writes nothing; an empty text line becomes one space.
      {u"$K1\n1.00\n\t\n2.00\nx\na\n\n\t\n", {u"  1,   1.00,\"a\\ \""}},
      // The count is of text lines: three of them end a section of 2 after the first record.
      {u"$K2\n1234.5678\nx\na\nb\nsay \"hi\"\n\t\n2.00\nx\nd\n\t\n",
       {u"  1,   0.00,\"a\\b\\say \"hi\"\""}},
      {u"$K-1\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.section));
    WriteSource(c.section);
    RunRemarkStage();
    EXPECT_EQ(ReadBytes(Output("X12.TXT")), Lines(c.lines));
  }
}

TEST_F(StageTest, RemarkSectionEndingEarlyIsARunFaultNotALoop) {
  for (const Text section : {u"$K5\n1.00\nx\na\n\t\n", u"$K1\n1.00\nx\n", u"$K3\n\t\n\t\n\t\n"}) {
    SCOPED_TRACE(Utf8(section));
    WriteSource(section);
    EXPECT_THROW(RunRemarkStage(), RunFault);
    EXPECT_FALSE(std::filesystem::exists(Output("X12.TXT")));
  }
}

TEST_F(StageTest, L23LookupTakesTheFirstLooseMatchOfFieldThree) {
  const L23Table missing = L23Table::Load(*m_.files, u"C:\\DATA\\");
  EXPECT_EQ(missing.LookupL23Code(u"key"), u"  ");
  m_.WriteData("L23.txt", u"");
  EXPECT_EQ(L23Table::Load(*m_.files, u"C:\\DATA\\").LookupL23Code(u""), u"  ");
  std::filesystem::remove(m_.dataFolder / "L23.txt");

  m_.WriteData("l23.TXT", u"A1,x,key,y\nA2,x,KEY,y\nA3,x,\"k,q\",z\nB1,x,ｶﾅ,y\n\"C,1\",x,short");
  const L23Table table = L23Table::Load(*m_.files, u"C:\\DATA\\");
  const std::vector<std::pair<Text, Text>> cases = {
      {u"Key", u"A1"},  {u"KEY", u"A1"},    {u"key ", u"  "}, {u"k,q", u"A3"},
      {u"カナ", u"B1"}, {u"short", u"C,1"}, {u"x", u"  "},
  };
  for (const auto& [key, code] : cases) EXPECT_EQ(table.LookupL23Code(key), code) << Utf8(key);
}

TEST_F(StageTest, IntervalStageCodesEachRecord) {
  m_.WriteData("L23.txt", u"07,x,key,y\n");
  ctx_.tables.l100 = {{u"K1", u"砂"}, {u"K2", u"礫"}};
  WriteSource(u"$E2\n 1.00\n2.00 \n v \nKEY\n礫と砂\n\n\n\n\n\n");
  RunIntervalStage();
  const Text c19(19, u',');
  EXPECT_EQ(ReadBytes(Output("X6.TXT")),
            Lines({u"  1, v ,07,KEY,   1.00,   2.00,,,K1," + c19 + u"礫と砂," + c19 + c19,
                   u"  2,,  ,,       ,       ,,,," + c19 + u"," + c19 + c19}));
}

TEST_F(StageTest, KeywordTextStageWritesOneLinePerDepthEntry) {
  ctx_.tables.l8 = {{u"G1", u"ｺｱ"}, {u"G2", u"水"}};
  const Text c18(18, u',');
  const Text c19(19, u',');
  WriteSource(u"$G3\n1.00\nコア採取\n1.00 =\n水位\n2.00\nなし\n");
  RunKeywordTextStage();
  EXPECT_EQ(ReadBytes(Output("X7.TXT")),
            Lines({u"  1, ,   ,   ,       ,   1.00,,,G1,G2," + c18 + u"コア採取,水位," + c18 + c19,
                   u"  2, ,   ,   ,       ,   2.00,,,,," + c18 + u"なし,," + c18 + c19}));

  // Only continuation records: their text still reaches the file.
  WriteSource(u"$G2\n=\n水\n=\n最後\n");
  RunKeywordTextStage();
  EXPECT_EQ(ReadBytes(Output("X7.TXT")),
            Lines({u"  1, ,   ,   ,       ,       ,,,,," + c18 + u",最後," + c18 + c19}));
}

TEST_F(StageTest, DatedReadingStagesReadCommaFieldsAcrossLines) {
  WriteSource(
      u"$W2\n,3/15\n5.5,2003/10\n"
      u"$H3\n1,2,2.45,3/5\n1,2,,4/1\n\"a\"\nb\n 3.10 \n12/1\n");
  RunDatedReadingStages();
  EXPECT_EQ(ReadBytes(Output("N8.TXT")),
            Lines({u"  1, 1998/ 3/ 5,   2.45", u"  2, 1998/12/ 1,   3.10"}));
  EXPECT_EQ(ReadBytes(Output("N9.TXT")), Lines({u"  1, 1998/03/10,    5.5"}));

  // Every value empty: the files are there, and empty.
  WriteSource(u"$H1\n1,2,,3/5\n$W1\n\"\",3/5\n");
  RunDatedReadingStages();
  EXPECT_EQ(ReadBytes(Output("N8.TXT")), "");
  EXPECT_EQ(ReadBytes(Output("N9.TXT")), "");
}

TEST_F(StageTest, SkippedSectionsLeaveEarlierFilesAlone) {
  struct Case {
    Text source;
    std::vector<std::string> untouched;
  };
  const std::vector<Case> cases = {
      {u"$Z0\n", {"X5.TXT", "X12.TXT", "X6.TXT", "X7.TXT", "N8.TXT", "N9.TXT"}},
      {u"$C\n$K0\n$E0.4\n$G0\n$H0.5\n$W 0\n",
       {"X5.TXT", "X12.TXT", "X6.TXT", "X7.TXT", "N8.TXT", "N9.TXT"}},
      // A negative count reads nothing; X7 is written only for at least one entry.
      {u"$G-2\n", {"X7.TXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.source));
    for (const std::string& name : c.untouched) test::WriteBytes(Output(name), "old\r\n");
    WriteSource(c.source);
    RunPenetrationStage();
    RunRemarkStage();
    RunIntervalStage();
    RunKeywordTextStage();
    RunDatedReadingStages();
    for (const std::string& name : c.untouched)
      EXPECT_EQ(ReadBytes(Output(name)), "old\r\n") << name;
  }
}

TEST_F(StageTest, CountsThatRoundToNothingStillCreateTheFile) {
  WriteSource(u"$C0.4\n$H-1\n$E-3\n");
  RunPenetrationStage();
  RunIntervalStage();
  RunDatedReadingStages();
  for (const std::string name : {"X5.TXT", "X6.TXT", "N8.TXT"}) {
    EXPECT_TRUE(std::filesystem::exists(Output(name))) << name;
    EXPECT_EQ(ReadBytes(Output(name)), "") << name;
  }
}

TEST_F(StageTest, ShortSectionsEndTheRunAndLeaveTheOldFile) {
  const std::vector<std::pair<Text, std::string>> cases = {
      {u"$C2\n1\n2\n3\n4\n5\n6\n7\n", "X5.TXT"},
      {u"$E1\n1\n2\n3\n4\n", "X6.TXT"},
      {u"$G2\n1\nx\n2\n", "X7.TXT"},
      {u"$H1\n1,2,3\n", "N8.TXT"},
      {u"$W2\n1,3/5\n2\n", "N9.TXT"},
  };
  for (const auto& [source, name] : cases) {
    SCOPED_TRACE(Utf8(source));
    test::WriteBytes(Output(name), "old\r\n");
    WriteSource(source);
    EXPECT_THROW(
        {
          RunPenetrationStage();
          RunIntervalStage();
          RunKeywordTextStage();
          RunDatedReadingStages();
        },
        RunFault);
    EXPECT_EQ(ReadBytes(Output(name)), "old\r\n");
  }
}

TEST_F(StageTest, ObservationFilesAreWrittenInStageOrderUpToTheFirstFault) {
  for (const std::string name : {"X5.TXT", "X12.TXT", "X6.TXT", "X7.TXT", "N8.TXT"}) {
    test::WriteBytes(Output(name), "old\r\n");
  }
  // "$E" ends early at the end of the file; "$G" and "$H", whole, come after it in stage order.
  WriteSource(
      u"$C1\n1.15\n5/15\n\n\n\n\n$K1\n1.00\n\nx\n\x1A\n$G1\n1.00\nx\n"
      u"$H1\n1,2,3,4\n$E1\n1\n2\n");
  try {
    RunObservationStages(ctx_);
    ADD_FAILURE() << "the short $E section ended nothing";
  } catch (const RunFault& fault) {
    EXPECT_NE(fault.message.find(u"$E"), Text::npos) << Utf8(fault.message);
  }
  EXPECT_NE(ReadBytes(Output("X5.TXT")), "old\r\n");
  EXPECT_NE(ReadBytes(Output("X12.TXT")), "old\r\n");
  for (const std::string name : {"X6.TXT", "X7.TXT", "N8.TXT"}) {
    EXPECT_EQ(ReadBytes(Output(name)), "old\r\n") << name;
  }
}

}  // namespace
}  // namespace koris
