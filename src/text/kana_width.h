#pragma once
// The half-width katakana of code page 932 and their full-width forms, shared by the width
// conversion and the loose comparison.
#include "platform/text.h"

namespace koris {

inline constexpr char16_t kHalfWidthVoicedMark = u'\uFF9E';      // ﾞ
inline constexpr char16_t kHalfWidthSemiVoicedMark = u'\uFF9F';  // ﾟ

// The full-width katakana of a half-width one from ｦ to ﾝ (small kana and ｰ included), or 0
// for any other character.
char16_t FullWidthKatakana(char16_t halfWidth);

// The half-width form of a full-width katakana from ァ to ン: one character, or two for a
// voiced or semi-voiced one (ガ gives ｶﾞ). Empty for ヮ, ヰ, ヱ and every other character.
Text HalfWidthKatakana(char16_t fullWidth);

// The voiced or semi-voiced katakana that a full-width base and a half-width mark make together
// (カ and ﾞ give ガ, ウ and ﾞ give ヴ), or 0 when they make none.
char16_t VoicedKatakana(char16_t fullWidthBase, char16_t halfWidthMark);

}  // namespace koris
