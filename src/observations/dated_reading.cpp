#include "observations/dated_reading.h"

#include "text/format.h"

namespace koris {

Text DatedReadingLine(long long recordNumber, TextView value, TextView date, TextView year) {
  Text month = u"  ";
  Text day = u"  ";
  if (!date.empty()) {
    const std::size_t slash = date.find(u'/');
    if (slash == TextView::npos) {
      day = RightAlign(date, 2);
    } else {
      month = RightAlign(date.substr(0, slash), 2);
      day = RightAlign(date.substr(slash + 1), 2);
    }
  }
  return JoinedText({RecordNumberField(recordNumber), u",", year, u"/", month, u"/", day, u",",
                     RightAlign(value, 7)});
}

}  // namespace koris
