/*
 * Splits a text into lines at each backslash, which is dropped, and before any character whose
 * width (EmsOf times size) would pass width.
 */
#include "drawing/wrapped_lines.h"

#include "drawing/log_drawing.h"

namespace koris {

std::vector<Text> WrappedLines(TextView text, double width, double size) {
  std::vector<Text> lines(1);
  double used = 0;
  for (const char16_t c : text) {
    if (c == u'\\') {
      lines.emplace_back();
      used = 0;
      continue;
    }
    const double advance = EmsOf(TextView(&c, 1)) * size;
    // A character still goes on an empty line when it is wider than width.
    if (used + advance > width && !lines.back().empty()) {
      lines.emplace_back();
      used = 0;
    }
    lines.back() += c;
    used += advance;
  }
  return lines;
}

}  // namespace koris
