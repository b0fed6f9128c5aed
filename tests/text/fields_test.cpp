#include "text/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/scratch.h"

namespace koris {
namespace {

TEST(NumOrZero, ReadsPlainDecimalsAndTheirFullWidthForms) {
  struct Case {
    Text text;
    float value;
  };
  const std::vector<Case> cases = {
      {u" 12.5 ", 12.5f},
      {u"-3", -3.0f},
      {u"+7", 7.0f},
      {u"1e2", 100.0f},
      {u"2.5E-1", 0.25f},
      {u"1E+3", 1000.0f},
      {u"5.", 5.0f},
      {u".5", 0.5f},
      {u"007", 7.0f},
      {u"123456789", 123456792.0f},
      {u"0.1", 0.1f},
      {u"１２．５", 12.5f},
      {u"－３", -3.0f},
      {u"＋４ｅ１", 40.0f},
      {u"\u3000 42\u3000", 42.0f},
      {u"3.4028235e38", std::numeric_limits<float>::max()},
      {u"1e-50", 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumOrZero(c.text), c.value) << test::Utf8(c.text);
  }
}

TEST(NumOrZero, GivesZeroForAnythingElse) {
  const std::vector<Text> texts = {
      u"",     u"   ",  u"abc",    u"-",         u"+",        u".",     u"1.2.3", u"1e",
      u"1e+",  u"e5",   u"- 3",    u"1 2",       u"1,000",    u"\\100", u"￥100", u"$5",
      u"0x1A", u"&H1F", u"inf",    u"-Infinity", u"nan",      u"5-",    u"(5)",   u"12a",
      u"1d2",  u"\t5",  u"１２ｘ", u"٣",         u"12\u00A0",
  };
  for (const Text& text : texts) {
    EXPECT_EQ(NumOrZero(text), 0.0f) << test::Utf8(text);
  }
}

TEST(NumOrZero, BeyondSinglePrecisionGivesSignedInfinityOrZero) {
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(NumOrZero(u"3.5e38"), infinity);
  EXPECT_EQ(NumOrZero(u"-1e39"), -infinity);
  EXPECT_EQ(NumOrZero(u"1e99999999999999999999999"), infinity);
  EXPECT_EQ(NumOrZero(u"-" + Text(400, u'9')), -infinity);
  EXPECT_EQ(NumOrZero(u"1e-99999999999999999999999"), 0.0f);
  EXPECT_TRUE(std::signbit(NumOrZero(u"-1e-60")));
  EXPECT_TRUE(std::signbit(NumOrZero(u"-0")));
  // Many leading zeros do not shift the magnitude.
  EXPECT_EQ(NumOrZero(Text(500, u'0') + u"25"), 25.0f);
  EXPECT_EQ(NumOrZero(u"0." + Text(60, u'0') + u"1e62"), 10.0f);
}

TEST(FieldCountAndSplitFields, SplitAtEveryDelimiterCharacter) {
  struct Case {
    Text text;
    Text delimiters;
    std::vector<Text> fields;
  };
  const std::vector<Case> cases = {
      {u"C:\\A\\B\\", u"\\", {u"C:", u"A", u"B", u""}},
      {u"a,,b", u",", {u"a", u"", u"b"}},
      {u",a", u",", {u"", u"a"}},
      {u"a;b,c", u",;", {u"a", u"b", u"c"}},
      {u"", u"\\", {u""}},
      {u"abc", u"\\", {u"abc"}},
      // 表 and ソ end in the byte 0x5C in code page 932; they are characters, not delimiters.
      {u"表\\ソ", u"\\", {u"表", u"ソ"}},
  };
  for (const Case& c : cases) {
    std::vector<Text> table;
    SplitFields(c.text, c.delimiters, table);
    ASSERT_EQ(table.size(), c.fields.size() + 1) << test::Utf8(c.text);
    EXPECT_EQ(std::vector<Text>(table.begin() + 1, table.end()), c.fields) << test::Utf8(c.text);
    EXPECT_EQ(FieldCount(c.text, c.delimiters), static_cast<int>(c.fields.size()) - 1)
        << test::Utf8(c.text);
  }
}

TEST(SplitFields, LeavesSlotZeroAndLaterSlotsAlone) {
  std::vector<Text> table = {u"zero", u"1", u"2", u"3", u"4"};
  SplitFields(u"a\\b", u"\\", table);
  EXPECT_EQ(table, (std::vector<Text>{u"zero", u"a", u"b", u"3", u"4"}));
  SplitFields(u"", u"\\", table);
  EXPECT_EQ(table, (std::vector<Text>{u"zero", u"", u"b", u"3", u"4"}));
}

TEST(FieldCount, CountsEachDelimiterCharacter) {
  EXPECT_EQ(FieldCount(u"a,b;c,", u",;"), 3);
  EXPECT_EQ(FieldCount(u"abc", u""), 0);
  EXPECT_EQ(FieldCount(Text(40000, u'\\'), u"\\"), 40000);  // no 16-bit wrap
}

TEST(AnsiBytes, MeasureAndCutTheCodePage932Form) {
  EXPECT_EQ(AnsiByteLen(u"ABC"), 3);
  EXPECT_EQ(AnsiByteLen(u"現場"), 4);
  EXPECT_EQ(AnsiByteLen(u"ｱｲｳ"), 3);
  EXPECT_EQ(AnsiByteLen(u""), 0);

  struct Case {
    Text text;
    int start;
    int length;
    Text expected;
  };
  const std::vector<Case> cases = {
      {u"現場名称", 1, 4, u"現場"},
      {u"C:\\data", 2, 1, u":"},
      {u"AB", 5, 1, u""},
      {u"AB", 3, 1, u""},
      {u"ABC", 2, 100, u"BC"},
      {u"ABC", 1, 0, u""},
      {u"ABC", 0, 2, u"AB"},
      {u"ｱ現ｲ", 1, 3, u"ｱ現"},
      // A cut inside a double-byte character leaves it out at either end.
      {u"現場名称", 1, 3, u"現"},
      {u"現場名称", 2, 4, u"場"},
      {u"現場名称", 2, 1, u""},
      {u"A表B", 3, 2, u"B"},
      {u"D:\\ソフト", 1, 4, u"D:\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiMidBytes(c.text, c.start, c.length), c.expected)
        << test::Utf8(c.text) << " " << c.start << " " << c.length;
  }
}

TEST(TrimSpaces, RemovesOneByteSpacesOnly) {
  EXPECT_EQ(TrimSpaces(u"  a b  "), u"a b");
  EXPECT_EQ(TrimSpaces(u"   "), u"");
  EXPECT_EQ(TrimSpaces(u"\u3000a\t"), u"\u3000a\t");
  EXPECT_EQ(TrimTrailingSpaces(u"  a  "), u"  a");
  EXPECT_EQ(TrimTrailingSpaces(u""), u"");
}

}  // namespace
}  // namespace koris
