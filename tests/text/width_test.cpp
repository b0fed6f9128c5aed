#include "text/width.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace koris {
namespace {

TEST(Width, ConvertsDigitsCapitalsAndKatakanaOneCharacterAtATime) {
  struct Case {
    Text text;
    Text full;
    Text half;
  };
  const std::vector<Case> cases = {
      {u"AB12xy", u"ＡＢ１２xy", u"AB12xy"},
      {u"ＡＢ１２ｘｙ", u"ＡＢ１２ｘｙ", u"AB12ｘｙ"},
      {u"ｶﾞｰﾄﾞ", u"カﾞートﾞ", u"ｶﾞｰﾄﾞ"},
      {u"ガーデン", u"ガーデン", u"ｶﾞーﾃﾞﾝ"},
      {u"パピプペポ", u"パピプペポ", u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
      {u"ｦｧｯｰﾝ", u"ヲァッーン", u"ｦｧｯｰﾝ"},
      {u"ァッヲン", u"ァッヲン", u"ｧｯｦﾝ"},
      // No half-width form, or outside the converted range.
      {u"ヮヰヱヴヵヶー・", u"ヮヰヱヴヵヶー・", u"ヮヰヱヴヵヶー・"},
      {u"｡｢｣､･ﾞﾟ", u"｡｢｣､･ﾞﾟ", u"｡｢｣､･ﾞﾟ"},
      {u"がぎ漢字 -,/~", u"がぎ漢字 -,/~", u"がぎ漢字 -,/~"},
      // The seven signs between the digits and the capitals have no full-width code at the
      // digit offset, so both directions leave them alone.
      {u":;<=>?@", u":;<=>?@", u":;<=>?@"},
      {u"：；＜＝＞？＠", u"：；＜＝＞？＠", u"：；＜＝＞？＠"},
      {u"/０９Ａ[Ｚ", u"/０９Ａ[Ｚ", u"/09A[Z"},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToFullWidth(c.text), c.full) << test::Utf8(c.text);
    EXPECT_EQ(ToHalfWidth(c.text), c.half) << test::Utf8(c.text);
  }
}

TEST(Width, DigitsAndCapitalsComeBackUnchanged) {
  Text all;
  for (char16_t c = u'0'; c <= u'9'; ++c) all.push_back(c);
  for (char16_t c = u'A'; c <= u'Z'; ++c) all.push_back(c);
  EXPECT_EQ(ToHalfWidth(ToFullWidth(all)), all);
}

}  // namespace
}  // namespace koris
