#pragma once
// The fixed-width fields that every observation file shares.
#include <cstdint>

#include "text/format.h"

namespace koris {

// The running number, cut to its last three characters (the 1000th line is numbered 000).
inline Text RecordNumberField(long long recordNumber) {
  return RightAlign(NumberText(static_cast<std::int64_t>(recordNumber)), 3);
}

inline Text DepthField(TextView depth) { return RightAlign(depth, 7); }

}  // namespace koris
