#include "text/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/codec.h"

namespace koris {
namespace {

// The one-byte form of the characters a number may hold; anything else maps to 0.
char NumberChar(char16_t c) {
  if (c == u'\u3000') return ' ';
  if (c >= u'\uFF10' && c <= u'\uFF19') return static_cast<char>('0' + (c - u'\uFF10'));
  switch (c) {
    case u'\uFF0B':
      return '+';
    case u'\uFF0D':
      return '-';
    case u'\uFF0E':
      return '.';
    case u'\uFF45':
      return 'e';
    case u'\uFF25':
      return 'E';
    default:
      break;
  }
  return c < 0x80 ? static_cast<char>(c) : '\0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct DecimalParts {
  bool negative = false;
  std::string digits;      // integer and fraction digits, point left out
  long long pointAt = 0;   // digits before the point
  long long exponent = 0;  // saturated far beyond the single-precision range
};

std::optional<DecimalParts> ParseDecimal(TextView text) {
  std::string s;
  s.reserve(text.size());
  for (const char16_t c : text) {
    const char one = NumberChar(c);
    if (one == '\0') return std::nullopt;
    s.push_back(one);
  }
  std::size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  DecimalParts parts;
  skipSpaces();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) parts.negative = s[i++] == '-';
  while (i < s.size() && IsDigit(s[i])) parts.digits.push_back(s[i++]);
  parts.pointAt = static_cast<long long>(parts.digits.size());
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) parts.digits.push_back(s[i++]);
  }
  if (parts.digits.empty()) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
    constexpr long long kExponentCap = 1'000'000'000'000LL;
    while (i < s.size() && IsDigit(s[i])) {
      parts.exponent = std::min(kExponentCap, parts.exponent * 10 + (s[i++] - '0'));
    }
    if (negativeExponent) parts.exponent = -parts.exponent;
  }
  skipSpaces();
  if (i != s.size()) return std::nullopt;
  return parts;
}

float SignedZero(bool negative) { return negative ? -0.0f : 0.0f; }

float SignedInfinity(bool negative) {
  const float infinity = std::numeric_limits<float>::infinity();
  return negative ? -infinity : infinity;
}

float ValueOf(const DecimalParts& parts) {
  const std::size_t first = parts.digits.find_first_not_of('0');
  if (first == std::string::npos) return SignedZero(parts.negative);
  // The value lies in [10^(magnitude-1), 10^magnitude); far outside the single-precision range
  // the answer is known without parsing (FLT_MAX is below 10^39, the least subnormal above
  // 10^-46).
  const long long magnitude = parts.pointAt - static_cast<long long>(first) + parts.exponent;
  if (magnitude > 40) return SignedInfinity(parts.negative);
  if (magnitude < -46) return SignedZero(parts.negative);
  const std::string canonical = "0." + parts.digits.substr(first) + "e" + std::to_string(magnitude);
  float value = 0;
  const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return magnitude > 0 ? SignedInfinity(parts.negative) : SignedZero(parts.negative);
  }
  return parts.negative ? -value : value;
}

}  // namespace

float NumOrZero(TextView text) {
  const std::optional<DecimalParts> parts = ParseDecimal(text);
  return parts ? ValueOf(*parts) : 0.0f;
}

int FieldCount(TextView text, TextView delimiters) {
  std::size_t count = 0;
  for (const char16_t delimiter : delimiters) {
    count += static_cast<std::size_t>(std::count(text.begin(), text.end(), delimiter));
  }
  return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

void SplitFields(TextView text, TextView delimiters, std::vector<Text>& table) {
  std::size_t slot = 1;
  const auto store = [&](TextView field) {
    if (table.size() <= slot) table.resize(slot + 1);
    table[slot++] = Text(field);
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (delimiters.find(text[i]) != TextView::npos) {
      store(text.substr(start, i - start));
      start = i + 1;
    }
  }
  store(text.substr(start));
}

int AnsiByteLen(TextView text) {
  const std::size_t length = EncodeCp932(text).size();
  return static_cast<int>(std::min<std::size_t>(length, std::numeric_limits<int>::max()));
}

Text AnsiMidBytes(TextView text, int start, int length) {
  const std::string bytes = EncodeCp932(text);
  if (length <= 0) return Text();
  const std::size_t from = start > 1 ? static_cast<std::size_t>(start) - 1 : 0;
  const std::size_t to = from + static_cast<std::size_t>(length);
  // Walk character by character so that only whole characters inside [from, to) are kept.
  std::size_t first = std::string::npos;
  std::size_t last = 0;
  for (std::size_t at = 0; at < bytes.size() && at < to;) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const bool doubleByte =
        ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) && at + 1 < bytes.size();
    const std::size_t next = at + (doubleByte ? 2 : 1);
    if (at >= from && next <= to) {
      if (first == std::string::npos) first = at;
      last = next;
    }
    at = next;
  }
  if (first == std::string::npos) return Text();
  return DecodeCp932(std::string_view(bytes).substr(first, last - first));
}

Text TrimTrailingSpaces(TextView text) { return Text(WithoutTrailingSpaces(text)); }

TextView WithoutTrailingSpaces(TextView text) {
  const std::size_t last = text.find_last_not_of(u' ');
  return text.substr(0, last == TextView::npos ? 0 : last + 1);
}

Text TrimSpaces(TextView text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == TextView::npos) return Text();
  return Text(text.substr(first, text.find_last_not_of(u' ') - first + 1));
}

}  // namespace koris
