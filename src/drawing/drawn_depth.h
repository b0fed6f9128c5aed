#pragma once
// How the sheet reads the depths and numbers a log writes as text.
#include <optional>

#include "platform/text.h"

namespace koris {

// Deeper than any boring: a depth beyond it is noted, not drawn, so no sheet grows without end.
inline constexpr double kDeepestDrawnMetres = 100000;

// A number as the run reads numbers, and only for texts that are one.
std::optional<double> NumberOf(TextView text);

// A depth the sheet can draw: a number from 0 to kDeepestDrawnMetres.
std::optional<double> DrawnDepth(TextView text);

}  // namespace koris
