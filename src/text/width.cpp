#include "text/width.h"

#include "text/kana_width.h"

namespace koris {
namespace {

// The code page 932 offset between "0".."Z" and "０".."Ｚ" holds for digits and capitals only;
// the seven signs from ":" to "@" have no full-width code at that offset and stay as they are.
bool IsDigitOrCapital(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }

bool IsFullWidthDigitOrCapital(char16_t c) {
  return (c >= u'０' && c <= u'９') || (c >= u'Ａ' && c <= u'Ｚ');
}

constexpr char16_t kFullWidthShift = u'０' - u'0';

}  // namespace

Text ToFullWidth(TextView text) {
  Text result;
  result.reserve(text.size());
  for (const char16_t c : text) {
    if (IsDigitOrCapital(c)) {
      result.push_back(static_cast<char16_t>(c + kFullWidthShift));
    } else if (const char16_t kana = FullWidthKatakana(c)) {
      result.push_back(kana);
    } else {
      result.push_back(c);
    }
  }
  return result;
}

Text ToHalfWidth(TextView text) {
  Text result;
  result.reserve(text.size());
  for (const char16_t c : text) {
    if (IsFullWidthDigitOrCapital(c)) {
      result.push_back(static_cast<char16_t>(c - kFullWidthShift));
    } else if (const Text kana = HalfWidthKatakana(c); !kana.empty()) {
      result += kana;
    } else {
      result.push_back(c);
    }
  }
  return result;
}

}  // namespace koris
