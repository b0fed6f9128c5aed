#include "observations/dated_reading.h"

#include "text/format.h"

namespace koris {

DateParts DatedReadingDate(TextView date, TextView year) {
  DateParts parts{Text(year), u"  ", u"  "};
  if (date.empty()) return parts;
  const std::size_t slash = date.find(u'/');
  if (slash == TextView::npos) {
    parts.day = RightAlign(date, 2);
  } else {
    parts.month = RightAlign(date.substr(0, slash), 2);
    parts.day = RightAlign(date.substr(slash + 1), 2);
  }
  return parts;
}

Text DatedReadingLine(long long recordNumber, TextView value, TextView date, TextView year) {
  const DateParts parts = DatedReadingDate(date, year);
  return JoinedText({RecordNumberField(recordNumber), u",", parts.year, u"/", parts.month, u"/",
                     parts.day, u",", RightAlign(value, 7)});
}

}  // namespace koris
