#include "text/format.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/scratch.h"

namespace koris {
namespace {

TEST(RightAlign, PadsOnTheLeftAndKeepsTheRightMostCharacters) {
  struct Case {
    Text value;
    int width;
    char16_t fill;
    Text expected;
  };
  const std::vector<Case> cases = {
      {u" 5", 3, u' ', u"  5"}, {u" 1234", 3, u' ', u"234"}, {u"1.50", 7, u' ', u"   1.50"},
      {u"", 2, u' ', u"  "},    {u"12", 4, u'0', u"0012"},   {u"abc", 3, u' ', u"abc"},
      {u"abc", 0, u' ', u""},   {u"abc", -1, u' ', u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RightAlign(c.value, c.width, c.fill), c.expected) << test::Utf8(c.value);
  }
}

TEST(NumberText, SignSpaceAndShortestFormOfSevenDigits) {
  struct Case {
    float value;
    Text expected;
  };
  const std::vector<Case> cases = {
      {1998.0f, u" 1998"},
      {1998.5f, u" 1998.5"},
      {-3.0f, u"-3"},
      {0.0f, u" 0"},
      {-0.0f, u" 0"},
      {0.1f, u" 0.1"},
      {-0.25f, u"-0.25"},
      {2.0f / 3.0f, u" 0.6666667"},
      {1234567.0f, u" 1234567"},
      {9999999.0f, u" 9999999"},
      {12345678.0f, u" 1.234568E+07"},
      {123456792.0f, u" 1.234568E+08"},
      {1e10f, u" 1E+10"},
      {-1e10f, u"-1E+10"},
      {0.0001f, u" 0.0001"},
      {0.00001f, u" 1E-05"},
      {1.5e-7f, u" 1.5E-07"},
      {std::numeric_limits<float>::max(), u" 3.402823E+38"},
      {std::numeric_limits<float>::infinity(), u" Infinity"},
      {-std::numeric_limits<float>::infinity(), u"-Infinity"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
  }
}

TEST(NumberText, WholeNumbersKeepTheSignSpace) {
  EXPECT_EQ(NumberText(std::int64_t{12}), u" 12");
  EXPECT_EQ(NumberText(std::int64_t{-4}), u"-4");
  EXPECT_EQ(NumberText(std::int64_t{0}), u" 0");
  EXPECT_EQ(NumberText(std::int64_t{40000}), u" 40000");
  EXPECT_EQ(NumberText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
  EXPECT_EQ(RightAlign(NumberText(std::int64_t{1234}), 3), u"234");
}

TEST(OutputFields, NumberAndDepthKeepTheirWidthsAndLinesJoinWhole) {
  EXPECT_EQ(RecordNumberField(1), u"  1");
  EXPECT_EQ(RecordNumberField(999), u"999");
  EXPECT_EQ(RecordNumberField(1000), u"000");  // the last three characters of " 1000"
  EXPECT_EQ(RecordNumberField(-4), u" -4");
  EXPECT_EQ(DepthField(u"12.50"), u"  12.50");
  EXPECT_EQ(DepthField(u"123456789"), u"3456789");
  EXPECT_EQ(JoinedText({u"  1", u",", u"", u"表,x"}), u"  1,表,x");
  EXPECT_EQ(JoinedText({}), u"");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double expected;
  };
  const std::vector<Case> cases = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {-2.6, -3},
      {7, 7},
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace koris
