#include "text/digits.h"

#include <charconv>

namespace koris {

Text Digits(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Text(buffer, result.ptr);
}

}  // namespace koris
