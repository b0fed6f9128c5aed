#include "run/section.h"

#include <cmath>

#include "text/fields.h"
#include "text/format.h"

namespace koris {
namespace {

TextView AfterMarker(TextView line) { return line.size() > 2 ? line.substr(2) : TextView(); }

}  // namespace

SectionCount ReadSectionCount(TextView markerLine, char16_t letter) {
  SectionCount count;
  bool roundedAtOnce = false;
  if (letter == u'Z' || letter == u'A') {
    const Text trimmed = TrimSpaces(markerLine);
    count.value = NumOrZero(AfterMarker(trimmed));
  } else if (letter == u'C') {
    const TextView text = AfterMarker(markerLine);
    count.value = NumOrZero(text.substr(0, text.find(u',')));
  } else {
    count.value = NumOrZero(AfterMarker(markerLine));
    roundedAtOnce = true;
  }
  if (CountFitsSixteenBits(count)) {
    count.records = static_cast<long long>(RoundHalfEven(count.value));
  }
  count.skipped = roundedAtOnce ? count.records == 0 : count.value == 0;
  return count;
}

bool CountFitsSixteenBits(const SectionCount& count) {
  if (!std::isfinite(count.value)) return false;
  const double rounded = RoundHalfEven(count.value);
  return rounded >= -32768 && rounded <= 32767;
}

}  // namespace koris
