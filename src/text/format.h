#pragma once
// Fixed-width fields and the number-to-text rule of every output file.
#include <cstdint>
#include <initializer_list>

#include "platform/text.h"

namespace koris {

// width fill characters followed by value, of which the right-most width characters are kept.
Text RightAlign(TextView value, int width, char16_t fill = u' ');

// The parts one after another, built with a single allocation.
Text JoinedText(std::initializer_list<TextView> parts);

// The standard decimal text of a single-precision number: one leading space when it is not
// negative, shortest form of up to seven significant digits (" 1998", "-3", " 1998.5",
// " 0.25"); the exponent form (" 1E+10", " 1.5E-07") only for magnitudes that reach 10^7 once
// rounded to seven digits, or lie below 10^-4. -0 gives " 0"; the infinities give " Infinity" and
// "-Infinity".
Text NumberText(float value);

// The same rule for whole numbers such as running numbers (" 12", "-4").
Text NumberText(std::int64_t value);

// The running number of an output line, cut to its last three characters (the 1000th line is
// numbered 000).
Text RecordNumberField(long long recordNumber);

// A depth as the output files carry it, right-aligned in seven characters.
Text DepthField(TextView depth);

// Rounds to the nearest whole number, halves to the even one.
double RoundHalfEven(double value);

}  // namespace koris
