#include "case_plan.h"

#include <cmath>
#include <cstdio>

namespace koris::bench {
namespace {

std::size_t Times(double scale, std::size_t count) {
  return static_cast<std::size_t>(std::llround(scale * static_cast<double>(count)));
}

}  // namespace

CaseSize CaseSize::Scaled(double scale) {
  return {Times(scale, 20000), Times(scale, 2000),  Times(scale, 1000), Times(scale, 50000),
          Times(scale, 20000), Times(scale, 20000), Times(scale, 5000), Times(scale, 20000)};
}

CaseSize CaseSize::Realistic() { return {60, 3, 3, 50000, 20000, 30, 5000, 40}; }

Text Ascii(const std::string& digits) { return Text(digits.begin(), digits.end()); }

Text Decimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return Ascii(buffer);
}

}  // namespace koris::bench
