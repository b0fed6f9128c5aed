#include "observations/penetration_record.h"

#include <charconv>
#include <cmath>

#include "text/fields.h"
#include "text/format.h"

namespace koris {
namespace {

struct Reading {
  Text blows = u"   ";
  Text penetration = u"   ";
};

// blows or blows/penetration; a reading without "/" stands for the full penetration.
Reading ReadingOf(TextView line, TextView fullPenetration) {
  Reading reading;
  if (line.empty()) return reading;
  const std::size_t slash = line.find(u'/');
  if (slash == TextView::npos) {
    reading.blows = RightAlign(line, 3);
    reading.penetration = Text(fullPenetration);
  } else {
    reading.blows = RightAlign(line.substr(0, slash), 3);
    reading.penetration = RightAlign(line.substr(slash + 1), 3);
  }
  return reading;
}

// Every finite float is a whole number once truncated, and fixed notation writes it exactly, so
// even values beyond 64 bits never overflow.
Text WholeNumberText(float value) {
  double whole = std::trunc(static_cast<double>(value));
  if (whole == 0) whole = 0;  // no "-0"
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
  Text text;
  for (const char* c = buffer; c != result.ptr; ++c) text.push_back(static_cast<char16_t>(*c));
  return text;
}

}  // namespace

Text NValueText(TextView blows, TextView penetration) {
  const float divisor = NumOrZero(penetration);
  if (divisor == 0) return Text(blows);
  const float quotient = 30.0f / divisor;
  const float scaled = NumOrZero(blows) * quotient;
  if (!std::isfinite(scaled)) return Text(blows);
  return WholeNumberText(scaled);
}

Text RecordNValue(const PenetrationRecord& record) {
  const Reading whole = ReadingOf(record[1], u" 30");
  return NValueText(whole.blows, whole.penetration);
}

Text PenetrationRecordLine(long long recordNumber, const PenetrationRecord& record) {
  const Reading whole = ReadingOf(record[1], u" 30");
  const Reading first = ReadingOf(record[2], u" 10");
  const Reading second = ReadingOf(record[3], u" 10");
  const Reading third = ReadingOf(record[4], u" 10");
  return JoinedText({RecordNumberField(recordNumber),
                     u",",
                     DepthField(record[0]),
                     u",",
                     whole.blows,
                     u",",
                     RightAlign(RecordNValue(record), 3),
                     u",",
                     whole.penetration,
                     u",",
                     first.blows,
                     u",",
                     first.penetration,
                     u",",
                     second.blows,
                     u",",
                     second.penetration,
                     u",",
                     third.blows,
                     u",",
                     third.penetration});
}

}  // namespace koris
