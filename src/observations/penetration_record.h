#pragma once
// One "$C" record as one line of X5.TXT.
#include <array>

#include "platform/text.h"

namespace koris {

// Six whole lines: the depth, the whole-test reading, the three increment readings, one unused.
using PenetrationRecord = std::array<TextView, 6>;

// The blow count scaled to a penetration of 30, in single precision with the quotient first and
// truncated toward zero. The blows field itself when the penetration reads 0, or when the scaled
// value is no finite number.
Text NValueText(TextView blows, TextView penetration);

// The N value of a record as its X5.TXT line carries it, before alignment.
Text RecordNValue(const PenetrationRecord& record);

Text PenetrationRecordLine(long long recordNumber, const PenetrationRecord& record);

}  // namespace koris
