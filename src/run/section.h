#pragma once
// Section markers and the record count on a marker line.
#include <cstddef>

#include "platform/text.h"

namespace koris {

struct SectionCount {
  float value = 0;        // as read, before rounding
  long long records = 0;  // rounded, halves to even
  // True when the stage writes nothing: the test for 0 uses value for "$Z", "$A" and "$C" and the
  // rounded count for the others.
  bool skipped = true;
  bool marked = false;  // the section's marker line is there
};

// The count of a marker line by its marker's own rule; the empty line (no marker) gives 0. A
// count that does not fit 16 bits reads no record; the caller refuses it.
SectionCount ReadSectionCount(TextView markerLine, char16_t letter);

// False for a count that rounds outside -32768..32767 or is no finite number.
bool CountFitsSixteenBits(const SectionCount& count);

}  // namespace koris
