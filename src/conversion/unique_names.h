#pragma once
// Names given out in one call, each different from those before it: a folder per file of a batch,
// a sheet per log of a delivery.
#include <vector>

#include "platform/text.h"

namespace koris {

class UniqueNames {
 public:
  // name, or, when an earlier call took it already (letter case ignored, as Windows compares
  // names on disk), name with "~2", "~3", ... appended.
  Text Take(TextView name);

 private:
  std::vector<Text> taken_;  // upper-cased
};

}  // namespace koris
