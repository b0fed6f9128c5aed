#include "text/kana_width.h"

#include <array>

namespace koris {
namespace {

constexpr char16_t kFirstHalfWidth = u'\uFF66';  // ｦ
constexpr char16_t kLastHalfWidth = u'\uFF9D';   // ﾝ

// Full-width forms of ｦ ｧ ｨ ... ﾝ, in the order of the half-width codes.
constexpr std::array<char16_t, kLastHalfWidth - kFirstHalfWidth + 1> kFullWidthOfHalfWidth = {
    u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ',  // ｦ ｧ ｨ ｩ ｪ ｫ ｬ ｭ ｮ ｯ
    u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ',  // ｰ ｱ ｲ ｳ ｴ ｵ ｶ ｷ ｸ ｹ
    u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ',  // ｺ ｻ ｼ ｽ ｾ ｿ ﾀ ﾁ ﾂ ﾃ
    u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ',  // ﾄ ﾅ ﾆ ﾇ ﾈ ﾉ ﾊ ﾋ ﾌ ﾍ
    u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ',  // ﾎ ﾏ ﾐ ﾑ ﾒ ﾓ ﾔ ﾕ ﾖ ﾗ
    u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン',  // ﾘ ﾙ ﾚ ﾛ ﾜ ﾝ
};

struct VoicedKana {
  char16_t voiced;
  char16_t base;
  char16_t mark;
};

constexpr VoicedKana kVoicedKana[] = {
    {u'ガ', u'カ', kHalfWidthVoicedMark},     {u'ギ', u'キ', kHalfWidthVoicedMark},
    {u'グ', u'ク', kHalfWidthVoicedMark},     {u'ゲ', u'ケ', kHalfWidthVoicedMark},
    {u'ゴ', u'コ', kHalfWidthVoicedMark},     {u'ザ', u'サ', kHalfWidthVoicedMark},
    {u'ジ', u'シ', kHalfWidthVoicedMark},     {u'ズ', u'ス', kHalfWidthVoicedMark},
    {u'ゼ', u'セ', kHalfWidthVoicedMark},     {u'ゾ', u'ソ', kHalfWidthVoicedMark},
    {u'ダ', u'タ', kHalfWidthVoicedMark},     {u'ヂ', u'チ', kHalfWidthVoicedMark},
    {u'ヅ', u'ツ', kHalfWidthVoicedMark},     {u'デ', u'テ', kHalfWidthVoicedMark},
    {u'ド', u'ト', kHalfWidthVoicedMark},     {u'バ', u'ハ', kHalfWidthVoicedMark},
    {u'ビ', u'ヒ', kHalfWidthVoicedMark},     {u'ブ', u'フ', kHalfWidthVoicedMark},
    {u'ベ', u'ヘ', kHalfWidthVoicedMark},     {u'ボ', u'ホ', kHalfWidthVoicedMark},
    {u'パ', u'ハ', kHalfWidthSemiVoicedMark}, {u'ピ', u'ヒ', kHalfWidthSemiVoicedMark},
    {u'プ', u'フ', kHalfWidthSemiVoicedMark}, {u'ペ', u'ヘ', kHalfWidthSemiVoicedMark},
    {u'ポ', u'ホ', kHalfWidthSemiVoicedMark}, {u'ヴ', u'ウ', kHalfWidthVoicedMark},
};

char16_t HalfWidthOfPlain(char16_t fullWidth) {
  for (std::size_t i = 0; i < kFullWidthOfHalfWidth.size(); ++i) {
    if (kFullWidthOfHalfWidth[i] == fullWidth) return static_cast<char16_t>(kFirstHalfWidth + i);
  }
  return 0;
}

}  // namespace

char16_t FullWidthKatakana(char16_t halfWidth) {
  if (halfWidth < kFirstHalfWidth || halfWidth > kLastHalfWidth) return 0;
  return kFullWidthOfHalfWidth[halfWidth - kFirstHalfWidth];
}

Text HalfWidthKatakana(char16_t fullWidth) {
  if (fullWidth < u'ァ' || fullWidth > u'ン') return Text();
  if (const char16_t plain = HalfWidthOfPlain(fullWidth)) return Text(1, plain);
  for (const VoicedKana& kana : kVoicedKana) {
    if (kana.voiced == fullWidth) return Text{HalfWidthOfPlain(kana.base), kana.mark};
  }
  return Text();
}

char16_t VoicedKatakana(char16_t fullWidthBase, char16_t halfWidthMark) {
  for (const VoicedKana& kana : kVoicedKana) {
    if (kana.base == fullWidthBase && kana.mark == halfWidthMark) return kana.voiced;
  }
  return 0;
}

}  // namespace koris
