#include "text/compare.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace koris {
namespace {

bool LooseEquals(TextView a, TextView b) { return LooseKey(a) == LooseKey(b); }

struct Pair {
  Text a;
  Text b;
};

TEST(LooseEquals, IgnoresCaseWidthAndKana) {
  const std::vector<Pair> equal = {
      {u"abc", u"ABC"},       {u"ＡＢＣ", u"abc"},   {u"ａｂｃ", u"ABC"},
      {u"１２３", u"123"},    {u"（注）", u"(注)"},  {u"a\u3000b", u"a b"},
      {u"ｶﾞｰﾄﾞ", u"ガード"},  {u"ﾊﾟｲﾌﾟ", u"パイプ"}, {u"ｳﾞ", u"ヴ"},
      {u"ｶ", u"カ"},          {u"ｯ", u"ッ"},         {u"ひらがな", u"ヒラガナ"},
      {u"ぱいぷ", u"ﾊﾟｲﾌﾟ"},  {u"ゔ", u"ヴ"},        {u"ｽﾄﾚｰﾅｰ", u"すとれーなー"},
      {u"｢ｱ｣･", u"「ア」・"}, {u"ｱﾞﾟ", u"ア゛゜"},   {u"", u""},
  };
  for (const Pair& p : equal) {
    EXPECT_TRUE(LooseEquals(p.a, p.b)) << test::Utf8(p.a) << " / " << test::Utf8(p.b);
    EXPECT_TRUE(LooseEquals(p.b, p.a)) << test::Utf8(p.b) << " / " << test::Utf8(p.a);
  }
}

TEST(LooseEquals, KeepsEveryOtherDifference) {
  const std::vector<Pair> different = {
      {u"粘土", u"砂"}, {u"～", u"\u301C"}, {u"abc", u"abc "}, {u"abc", u" abc"}, {u"カ", u"ガ"},
      {u"ｶ", u"ガ"},    {u"ハ", u"パ"},     {u"ﾊﾞ", u"パ"},    {u"ア", u"ァ"},    {u"ｱ", u"ｧ"},
      {u"ー", u"-"},    {u"高", u"髙"},     {u"αβ", u"ΑΒ"},    {u"a", u""},
  };
  for (const Pair& p : different) {
    EXPECT_FALSE(LooseEquals(p.a, p.b)) << test::Utf8(p.a) << " / " << test::Utf8(p.b);
  }
}

}  // namespace
}  // namespace koris
