// The text forms that make a run of an exchange file agree with a run of a data file typed from it.
#include "exchange/text_forms.h"

#include <gtest/gtest.h>

#include <array>

#include "support/scratch.h"

namespace koris {
namespace {

TEST(TextForms, Depths) {
  const std::pair<Text, Text> cases[] = {
      {u"004.15", u"4.15"}, {u"4.5", u"4.50"}, {u"12", u"12.00"},    {u"+1.5", u"1.50"},
      {u"-0.5", u"-0.50"},  {u".5", u"0.50"},  {u"4.125", u"4.125"}, {u"0", u"0.00"},
  };
  for (const auto& [text, depth] : cases) {
    EXPECT_EQ(DataFileDepth(text), depth) << test::Utf8(text);
  }
  for (const Text text : {u"", u"1,5", u"1.5m", u"１.５", u".", u"1.2.3", u"- 1"}) {
    EXPECT_FALSE(DataFileDepth(text)) << test::Utf8(text);
  }
}

TEST(TextForms, LevelsLoseOnlyTheLeadingZerosOfTheirWholePart) {
  const std::pair<Text, Text> cases[] = {
      {u"000.80", u"0.80"}, {u"3.4", u"3.4"}, {u"-01.5", u"-1.5"}, {u"12", u"12"}, {u".5", u".5"},
  };
  for (const auto& [text, level] : cases) EXPECT_EQ(LevelText(text), level) << test::Utf8(text);
  EXPECT_FALSE(LevelText(u"0-2.30"));
}

TEST(TextForms, CountsAndCentimetres) {
  EXPECT_EQ(WholeNumber(u"07"), u"7");
  EXPECT_EQ(WholeNumber(u"0"), u"0");
  EXPECT_EQ(WholeNumber(u"14.5"), u"15");
  EXPECT_EQ(WholeNumber(u"45", true), u"5");
  EXPECT_EQ(WholeNumber(u"44", true), u"4");
  EXPECT_EQ(WholeNumber(u"5", true), u"1");
  EXPECT_EQ(WholeNumber(u"995", true), u"100");
  EXPECT_FALSE(WholeNumber(u"-3"));
  EXPECT_FALSE(WholeNumber(u"x"));
}

TEST(TextForms, DatesAndEraYears) {
  const auto date = DateOf(u"2008-03-05");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 2008);
  EXPECT_EQ(date->month, 3);
  EXPECT_EQ(date->day, 5);
  EXPECT_TRUE(DateOf(u"2008/3/5"));
  // What a date knows: a part of zeros, or a day not written, is unknown.
  const std::pair<Text, std::array<int, 3>> partial[] = {
      {u"2008-03", {2008, 3, 0}},
      {u"2000-01-00", {2000, 1, 0}},
      {u"0000-00-00", {0, 0, 0}},
      {u"0-0", {0, 0, 0}},
  };
  for (const auto& [text, parts] : partial) {
    const auto read = DateOf(text);
    ASSERT_TRUE(read) << test::Utf8(text);
    EXPECT_EQ((std::array<int, 3>{read->year, read->month, read->day}), parts) << test::Utf8(text);
  }
  for (const Text text : {u"2008-13-01", u"2000-13-45", u"H20.3.5", u"2008-03/05", u"2008",
                          u"平成12年", u"2008--01", u"-03-01", u"2008-03-"}) {
    EXPECT_FALSE(DateOf(text)) << test::Utf8(text);
  }
  EXPECT_EQ(EraYearOf(1966), 41);
  EXPECT_EQ(EraYearOf(1988), 63);
  EXPECT_EQ(EraYearOf(1989), 1);
  EXPECT_EQ(EraYearOf(2028), 40);
  EXPECT_FALSE(EraYearOf(1965));
  EXPECT_FALSE(EraYearOf(2029));
}

TEST(TextForms, RemarkLinesBreakAtLiteralAndRealLineEnds) {
  EXPECT_EQ(RemarkLines(u"a\\nb\r\nc\rd\ne"), (std::vector<Text>{u"a", u"b", u"c", u"d", u"e"}));
  // A tab would end the remark's record in the data file.
  EXPECT_EQ(RemarkLines(u"\tx\ty"), (std::vector<Text>{u" x y"}));
  EXPECT_EQ(ElementText(u" \t\r\n～〜−\n "), u"～～－");
}

}  // namespace
}  // namespace koris
