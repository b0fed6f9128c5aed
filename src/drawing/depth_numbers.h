#pragma once
// A depth, a level or an elevation as the sheet reads it from a text.
#include <optional>

#include "platform/text.h"

namespace koris {

// The number a text writes: the run's own reading of numbers, and only texts that are one.
std::optional<double> MetresOf(TextView text);

}  // namespace koris
