// The half-width katakana tables against ICU's compatibility normalisation, an independent
// reference that only the Linux build has.
#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "support/scratch.h"
#include "text/width.h"

namespace koris {
namespace {

// Compatibility normalisation, an independent reference for the half-width katakana table.
Text Nfkc(TextView text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  EXPECT_TRUE(U_SUCCESS(status));
  const icu::UnicodeString normalised =
      nfkc->normalize(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())), status);
  EXPECT_TRUE(U_SUCCESS(status));
  return Text(normalised.getBuffer(), static_cast<std::size_t>(normalised.length()));
}

TEST(Width, KatakanaTablesAgreeWithCompatibilityNormalisation) {
  for (char16_t c = u'\uFF66'; c <= u'\uFF9D'; ++c) {
    EXPECT_EQ(ToFullWidth(Text(1, c)), Nfkc(Text(1, c))) << test::Utf8(Text(1, c));
  }
  for (char16_t c = u'ァ'; c <= u'ン'; ++c) {
    const Text full(1, c);
    const Text half = ToHalfWidth(full);
    if (half == full) {
      EXPECT_TRUE(c == u'ヮ' || c == u'ヰ' || c == u'ヱ') << test::Utf8(full);
    } else {
      EXPECT_EQ(Nfkc(half), full) << test::Utf8(full);
    }
  }
}

}  // namespace
}  // namespace koris
