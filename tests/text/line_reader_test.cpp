#include "text/line_reader.h"

#include <gtest/gtest.h>

#include "platform/codec.h"
#include "support/scratch.h"
#include "support/split_lines.h"

namespace koris {
namespace {

using test::Cp932;
using test::Utf8;

TEST(SplitLines, EveryLineEndEndsALine) {
  struct Case {
    std::string bytes;
    std::vector<Text> lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
      {"a\r\n", {u"a"}},
      {"a\r\n\r\nb\n\n", {u"a", u"", u"b", u""}},
      {"a\r\r\nb", {u"a", u"", u"b"}},
      {"", {}},
      {"\r\n", {u""}},
      {"a\r", {u"a"}},
      {"a\n\rb", {u"a", u"", u"b"}},
      // A lead byte cut off by the line end does not swallow it.
      {"x\x82\r\ny\x82", {DecodeCp932("x\x82"), DecodeCp932("y\x82")}},
      // Line ends at every offset of the four-character words the search tests at once, after
      // tabs and NULs, which are no line ends.
      {std::string("0123\t567\r\n89ab\0cdefgh\rx\n\ny", 26),
       {u"0123\t567", Text(u"89ab\0cdefgh", 11), u"x", u"", u"y"}},
      // 0x5C as a trail byte must not disturb anything; the line is decoded whole.
      {Cp932(u"表～（\r\nｱｲ"), {u"表～（", u"ｱｲ"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test::SplitLines(c.bytes), c.lines) << c.bytes;
  }
}

TEST(LineReader, CommaFieldsFollowTheSequentialInputRules) {
  LineReader reader({u"  abc  ,\"x,y\" , z", u"a,b", u"c", u"\"open,quote", u"last,", u""});
  const std::vector<Text> expected = {u"abc", u"x,y",        u"z",    u"a", u"b",
                                      u"c",   u"open,quote", u"last", u"",  u""};
  for (const Text& field : expected) {
    ASSERT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadField(), field) << Utf8(field);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadField(), std::nullopt);
}

TEST(LineReader, WholeLinesKeepEverythingAndFollowFields) {
  LineReader reader({u"x, rest of it ,", u"  ｱ　,\"q\"  ", u"end"});
  EXPECT_EQ(reader.LineNumber(), 0);
  EXPECT_EQ(reader.ReadField(), u"x");
  EXPECT_EQ(reader.LineNumber(), 1);
  EXPECT_EQ(reader.ReadLine(), u" rest of it ,");
  EXPECT_EQ(reader.LineNumber(), 1);
  EXPECT_EQ(reader.ReadLine(), u"  ｱ　,\"q\"  ");
  EXPECT_EQ(reader.ReadField(), u"end");
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(LineReader, OverBytesDecodesCodePage932) {
  LineReader reader = ReaderOverBytes(Cp932(u"1,粘土～砂\r\n2,\"（礫）\""));
  const std::vector<Text> expected = {u"1", u"粘土～砂", u"2", u"（礫）"};
  for (const Text& field : expected) EXPECT_EQ(reader.ReadField(), field);
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace koris
