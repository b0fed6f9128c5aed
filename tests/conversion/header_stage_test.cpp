#include "conversion/header_stage.h"

#include <gtest/gtest.h>

#include "run/run_fault.h"
#include "support/machine.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::FileBytes;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;

TEST(HeaderStageTest, EraYearGivesTheWesternYearWithItsSignSpace) {
  const std::vector<std::pair<Text, Text>> cases = {
      {u"10", u" 1998"}, {u"64", u" 1989"}, {u"41", u" 1966"},  {u"40", u" 2028"},
      {u"65", u" 2053"}, {u"", u" 1988"},   {u"abc", u" 1988"}, {u" 10.5 ", u" 1998.5"},
  };
  for (const auto& [text, year] : cases) EXPECT_EQ(EraYear(text), year) << Utf8(text);
}

TEST(HeaderStageTest, LooksUpL1AndL2Codes) {
  TestMachine m;
  m.WriteData("L1.TXT", u"01,XY9\n02,AB12\n03,AB12\n");
  m.WriteData("L2.TXT", u"11,\n12,東京都ｶﾅ区\n13,大阪府ＡＢ市\n14,大阪府\n");
  const std::vector<std::pair<Text, Text>> l1 = {
      {u"ＡＢ１２", u"02"}, {u"ab12", u"02"}, {u"  AB12 ", u"02"},
      {u"Ａb１2", u"02"},   {u"AB", u""},     {u"", u""},
  };
  for (const auto& [line, code] : l1) {
    EXPECT_EQ(LookupL1Code(*m.files, u"C:\\DATA\\", line), code) << Utf8(line);
  }
  const std::vector<std::pair<Text, Text>> l2 = {
      {u"カナ", u"12"},  // its half-width form is part of the name
      {u"AB", u"13"},    // its full-width form is part of the name
      {u"大阪府", u"13"},
      {u"", u"12"},  // the empty text is found in the first name that is not empty
      {u"京都", u"12"},
      {u"名古屋", u""},
  };
  for (const auto& [line, code] : l2) {
    EXPECT_EQ(LookupL2Code(*m.files, u"C:\\DATA\\", line), code) << Utf8(line);
  }
}

TEST(HeaderStageTest, ControlFileLinesHoldOnlyDestinationParts) {
  const std::vector<std::pair<Text, std::vector<Text>>> cases = {
      {u"C:\\A\\PROJ\\SITE\\BORE\\", {u"PROJ", u"SITE", u"BORE"}},
      {u"C:\\A\\現場名称\\", {u"現場", u"", u""}},
      {u"C:\\A\\A現場\\", {u"A現", u"", u""}},  // a character cut in two is left out
      {u"C:\\A\\B\\", {u"B", u"", u""}},
      {u"C:\\", {u"", u"", u""}},
      {u"C:\\A\\B\\C\\D\\E\\F\\", {u"B", u"C", u"D"}},
  };
  for (const auto& [destination, first] : cases) {
    SCOPED_TRACE(Utf8(destination));
    const std::vector<Text> lines = ControlFileLines(destination);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(std::vector<Text>(lines.begin(), lines.begin() + 3), first);
    EXPECT_EQ(lines[3], u"4   ");
    EXPECT_EQ(lines[4], u"1");
    for (std::size_t i = 5; i < 10; ++i) EXPECT_EQ(lines[i], u"");
  }
}

class HeaderStageRunTest : public ::testing::Test {
 protected:
  HeaderStageRunTest() : ctx_(m_.Context(u"C:\\SRC\\a.jdf", u"C:\\A\\PROJ\\SITE\\BORE\\")) {
    std::filesystem::create_directories(m_.OnC("A/PROJ/SITE/BORE"));
    m_.WriteData("L1.TXT", u"01,AB12\n");
    m_.WriteData("L2.TXT", u"11,東京都ｶﾅ区\n");
  }

  // A new data file starts a new run's reading of it.
  void Source(TextView text) {
    test::WriteCp932(m_.OnC("SRC/a.jdf"), text);
    ctx_.sourceText.reset();
  }
  std::string Output(const std::string& name) const {
    return ReadBytes(m_.OnC("A/PROJ/SITE/BORE/" + name));
  }
  bool OutputExists(const std::string& name) const {
    return std::filesystem::exists(m_.OnC("A/PROJ/SITE/BORE/" + name));
  }

  TestMachine m_;
  RunContext ctx_;
};

// Header line n holds "Ln" except where a test needs a value.
Text Header(int count, const std::vector<std::pair<int, Text>>& values) {
  std::vector<Text> lines;
  for (int i = 1; i <= count; ++i) {
    const std::string n = "L" + std::to_string(i);
    lines.emplace_back(n.begin(), n.end());
  }
  for (const auto& [n, value] : values) lines[static_cast<std::size_t>(n - 1)] = value;
  Text text;
  for (const Text& line : lines) text += line + u"\n";
  return text;
}

TEST_F(HeaderStageRunTest, WritesControlAndTitleFilesFromTheHeader) {
  Source(u"$A 1\nx\n$Z  35\n" +
         Header(35, {{1, u" 件名 "},
                     {6, u"10"},
                     {9, u"64"},
                     {12, u"ＡＢ１２"},
                     {13, u"+12.50"},
                     {21, u"カナ"}}) +
         u"$C 0\n");
  EXPECT_TRUE(RunHeaderStage(ctx_));
  EXPECT_TRUE(ctx_.report.problems.empty());
  EXPECT_EQ(Output("CNT.TXT"), FileBytes(u"PROJ\nSITE\nBORE\n4   \n1\n\n\n\n\n\n"));
  EXPECT_EQ(
      Output("Titl01.txt"),
      FileBytes(
          u"件名\n\n\n1998\nL7\nL8\n1989\nL10\nL11\nL3\n\n\n\n\n\n\nL4\nL31\nL32\n\nL16\nL17\n"
          u"\n"));
  EXPECT_EQ(
      Output("Titl02.txt"),
      FileBytes(u"L5\n\n\n\n\n\n\n\n\n\n\n\n\n\nL19\nL18\n01\nＡＢ１２\n12.50\nL33\n\n\n\n\n\n\n\n"
                u"L20\nL22\nL23\n11\nカナ\n\n\n\n\n\n\n\n\n\n"));
  EXPECT_EQ(ctx_.surveyYear, u" 1998");  // kept with its sign space for the dated readings
  EXPECT_TRUE(std::filesystem::exists(m_.dataFolder / "KISHITU.TXT"));
}

TEST_F(HeaderStageRunTest, PlusRuleTouchesOnlyALeadingPlus) {
  for (const auto& [line, slot] : std::vector<std::pair<Text, Text>>{
           {u"+12.50", u"12.50"}, {u"-3.2", u"-3.2"}, {u" +1", u" +1"}, {u"++1", u"+1"}}) {
    std::vector<Text> headerLines(kHeaderLines);
    headerLines[IndexOf(HeaderLine::GroundElevation)] = line;
    EXPECT_EQ(FillTitleValues(headerLines, ctx_).titl02[19], slot) << Utf8(line);
  }
}

TEST_F(HeaderStageRunTest, LinesAHeaderDoesNotAnnounceAreEmpty) {
  Source(u"$Z 5\n" + Header(40, {}));
  ASSERT_TRUE(RunHeaderStage(ctx_));
  EXPECT_EQ(ctx_.surveyYear, u" 1988");  // line 6 is not announced
  const TitleValues titles = FillTitleValues({u"L1", u"L2", u"L3", u"L4", u"L5"}, ctx_);
  EXPECT_EQ(titles.titl01[1], u"L1");
  EXPECT_EQ(titles.titl02[1], u"L5");
  EXPECT_EQ(titles.titl02[18], u"");
  EXPECT_EQ(titles.titl02[31], u"11");  // the empty line 21 finds the first name
  EXPECT_EQ(Output("Titl01.txt"), FileBytes(u"L1\n\n\n1988\n\n\n1988\n\n\nL3\n" + Text(6, u'\n') +
                                            u"L4\n" + Text(6, u'\n')));
}

TEST_F(HeaderStageRunTest, NoHeaderWritesNothing) {
  for (const Text source : {u"$A 3\n", u"$Z 0\nL1\n", u"$Zabc\n", u" $Z 33\n"}) {
    Source(source);
    EXPECT_FALSE(RunHeaderStage(ctx_)) << Utf8(source);
  }
  EXPECT_FALSE(OutputExists("CNT.TXT"));
  EXPECT_FALSE(OutputExists("Titl01.txt"));
  EXPECT_FALSE(std::filesystem::exists(m_.dataFolder / "KISHITU.TXT"));
}

TEST_F(HeaderStageRunTest, HeaderShorterThanAnnouncedIsAFault) {
  Source(u"$Z 33\n" + Header(20, {}));
  EXPECT_THROW(RunHeaderStage(ctx_), RunFault);
  EXPECT_FALSE(OutputExists("CNT.TXT"));
}

TEST_F(HeaderStageRunTest, TitleFileFailureIsAProblemAndTheStageGoesOn) {
  Source(u"$Z 33\n" + Header(33, {}));
  std::filesystem::create_directory(m_.OnC("A/PROJ/SITE/BORE/Titl01.txt"));  // cannot be replaced
  EXPECT_TRUE(RunHeaderStage(ctx_));
  ASSERT_EQ(ctx_.report.problems.size(), 1u);
  EXPECT_EQ(ctx_.report.problems[0].file, u"C:\\A\\PROJ\\SITE\\BORE\\Titl01.txt")
      << Utf8(ctx_.report.problems[0].message);
  EXPECT_TRUE(OutputExists("CNT.TXT"));
  EXPECT_FALSE(OutputExists("Titl02.txt"));
}

}  // namespace
}  // namespace koris
