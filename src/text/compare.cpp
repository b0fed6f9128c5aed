#include "text/compare.h"

#include "platform/ascii.h"
#include "text/kana_width.h"

namespace koris {
namespace {

// Half-width punctuation and sound marks of code page 932 (｡ ｢ ｣ ､ ･ ﾞ ﾟ) and their full-width
// forms; a mark that makes no voiced katakana with the character before it stays a mark.
char16_t FullWidthPunctuation(char16_t c) {
  switch (c) {
    case u'\uFF61':
      return u'。';
    case u'\uFF62':
      return u'「';
    case u'\uFF63':
      return u'」';
    case u'\uFF64':
      return u'、';
    case u'\uFF65':
      return u'・';
    case kHalfWidthVoicedMark:
      return u'゛';
    case kHalfWidthSemiVoicedMark:
      return u'゜';
    default:
      return 0;
  }
}

// The long-vowel sign and the dashes typed for it, as the loose key leaves them (the full-width
// hyphen-minus is "-" and the half-width sign "ー" by then).
bool IsLongVowelOrDash(char16_t c) {
  switch (c) {
    case u'-':
    case u'\u2010':  // ‐
    case u'\u2012':  // ‒
    case u'\u2013':  // –
    case u'\u2014':  // —
    case u'\u2015':  // ―
    case u'\u2212':  // −
    case u'\u2500':  // ─
    case u'\u2501':  // ━
    case u'\u30FC':  // ー
      return true;
    default:
      return false;
  }
}

}  // namespace

// One-byte ASCII in capitals, full-width katakana with the half-width voiced marks merged into
// their base, and no hiragana.
Text LooseKey(TextView text) {
  Text key;
  key.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= u'\uFF01' && c <= u'\uFF5E') {
      key.push_back(AsciiUpper(static_cast<char16_t>(c - 0xFEE0)));
    } else if (c == u'\u3000') {
      key.push_back(u' ');
    } else if (c >= u'ぁ' && c <= u'ゖ') {
      key.push_back(static_cast<char16_t>(c + (u'ァ' - u'ぁ')));
    } else if (const char16_t kana = FullWidthKatakana(c)) {
      const char16_t voiced = i + 1 < text.size() ? VoicedKatakana(kana, text[i + 1]) : 0;
      key.push_back(voiced ? voiced : kana);
      if (voiced) ++i;
    } else if (const char16_t punctuation = FullWidthPunctuation(c)) {
      key.push_back(punctuation);
    } else {
      key.push_back(AsciiUpper(c));
    }
  }
  return key;
}

Text SpellingKey(TextView text) {
  Text key;
  for (const char16_t c : LooseKey(text)) {
    if (c == u' ') continue;
    key.push_back(IsLongVowelOrDash(c) ? u'\u30FC' : c);
  }
  return key;
}

}  // namespace koris
