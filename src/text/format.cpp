#include "text/format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace koris {
namespace {

Text Widen(std::string_view ascii) { return Text(ascii.begin(), ascii.end()); }

// A sign position of its own: a space for numbers that are not negative.
Text WithSignSpace(std::string_view digits) {
  return digits.starts_with('-') ? Widen(digits) : u' ' + Widen(digits);
}

}  // namespace

Text RightAlign(TextView value, int width, char16_t fill) {
  if (width <= 0) return Text();
  const auto size = static_cast<std::size_t>(width);
  if (value.size() >= size) return Text(value.substr(value.size() - size));
  return Text(size - value.size(), fill) + Text(value);
}

Text JoinedText(std::initializer_list<TextView> parts) {
  std::size_t size = 0;
  for (const TextView part : parts) size += part.size();
  Text text;
  text.reserve(size);
  for (const TextView part : parts) text += part;
  return text;
}

Text NumberText(float value) {
  if (std::isnan(value)) return u" NaN";
  if (std::isinf(value)) return value > 0 ? u" Infinity" : u"-Infinity";
  if (value == 0) return u" 0";  // -0 included
  // Seven significant digits at most, trailing zeros dropped, exponent form only where the fixed
  // form would need more than seven digits or four leading zeros (as printf's %G does).
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string digits(buffer, result.ptr);
  for (char& c : digits) {
    if (c == 'e') c = 'E';
  }
  return WithSignSpace(digits);
}

Text NumberText(std::int64_t value) { return WithSignSpace(std::to_string(value)); }

Text RecordNumberField(long long recordNumber) {
  return RightAlign(NumberText(static_cast<std::int64_t>(recordNumber)), 3);
}

Text DepthField(TextView depth) { return RightAlign(depth, 7); }

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace koris
