#include "text/digits.h"

#include <gtest/gtest.h>

#include <limits>

namespace koris {
namespace {

TEST(Digits, PlainDigitsWithAMinusAndNoSignSpace) {
  EXPECT_EQ(Digits(0), u"0");
  EXPECT_EQ(Digits(12), u"12");
  EXPECT_EQ(Digits(-4), u"-4");
  EXPECT_EQ(Digits(std::numeric_limits<long long>::max()), u"9223372036854775807");
  EXPECT_EQ(Digits(std::numeric_limits<long long>::min()), u"-9223372036854775808");
}

}  // namespace
}  // namespace koris
