#include "drawing/drawn_depth.h"

#include <cmath>

#include "text/fields.h"

namespace koris {

std::optional<double> NumberOf(TextView text) {
  const Text trimmed = TrimSpaces(text);
  const double value = NumOrZero(trimmed);
  if (!std::isfinite(value)) return std::nullopt;
  if (value != 0) return value;
  // NumOrZero gives 0 for any text that is no number; a written zero has a zero digit and
  // nothing but signs and points besides.
  const bool hasZero = trimmed.find_first_of(u"0\uFF10") != Text::npos;
  const bool onlyZero = trimmed.find_first_not_of(u"0\uFF10.\uFF0E+-\uFF0B\uFF0D") == Text::npos;
  if (hasZero && onlyZero) return 0.0;
  return std::nullopt;
}

std::optional<double> DrawnDepth(TextView text) {
  const std::optional<double> depth = NumberOf(text);
  if (!depth || *depth < 0 || *depth > kDeepestDrawnMetres) return std::nullopt;
  return depth;
}

}  // namespace koris
