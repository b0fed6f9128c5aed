#pragma once
// The line of N8.TXT and N9.TXT: a running number, a date and a value.
#include "platform/text.h"
#include "run/log_reading.h"

namespace koris {

// The date field is the year text as stored (with its sign space), month and day each
// right-aligned in 2. A date "m/d" splits at its first "/"; an empty date leaves month and day
// blank; a date without "/" is taken as the day alone, so what was given still shows.
DateParts DatedReadingDate(TextView date, TextView year);
Text DatedReadingLine(long long recordNumber, TextView value, TextView date, TextView year);

}  // namespace koris
