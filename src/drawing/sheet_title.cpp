/*
 * Fills a SheetTitle from a LogReading. Each header text is trimmed and, where a unit belongs,
 * gets that unit only when some text is left. The exchange file's texts are copied as they stand,
 * without trimming.
 */
#include "drawing/sheet_title.h"

#include "drawing/drawing_texts.h"
#include "text/fields.h"

namespace koris {
namespace {

// An empty value stays empty, so a missing length or angle shows no bare unit.
Text WithUnit(const Text& value, TextView unit) {
  return value.empty() ? value : value + Text(unit);
}

// A date the header knows: its month or its day.
bool Known(const DateParts& date) {
  // A year alone does not count; only a month or a day makes the date worth showing.
  return !TrimSpaces(date.month).empty() || !TrimSpaces(date.day).empty();
}

Text DateOf(const DateParts& date) {
  return drawing_texts::Date(TrimSpaces(date.year), TrimSpaces(date.month), TrimSpaces(date.day));
}

}  // namespace

SheetTitle TitleOf(const LogReading& reading) {
  const HeaderReading& header = reading.header;
  SheetTitle title;
  title.surveyName = TrimSpaces(header.surveyName);
  title.boringName = TrimSpaces(header.boringName);
  title.client = TrimSpaces(header.client);
  title.site = TrimSpaces(header.siteAddress);
  // An end date is shown only after a known start, so a known end with no start leaves the period
  // empty.
  if (Known(header.surveyStart)) {
    title.period = DateOf(header.surveyStart);
    if (Known(header.surveyEnd)) title.period += u"\uFF5E" + DateOf(header.surveyEnd);
  }
  title.groundElevationValue = TrimSpaces(header.groundElevation);
  const Text datum = TrimSpaces(header.elevationDatum);
  // With datum "D" and value "12.3" this gives "D 12.3 m"; with no datum it gives "12.3 m"; with
  // no value the field stays empty whatever the datum.
  if (!title.groundElevationValue.empty()) {
    title.groundElevation =
        datum + (datum.empty() ? u"" : u" ") + title.groundElevationValue + u" m";
  }
  title.totalLength = WithUnit(TrimSpaces(header.totalLength), u" m");
  title.angle = WithUnit(TrimSpaces(header.angle), u"°");
  title.direction = TrimSpaces(header.direction);
  title.groundSlope = TrimSpaces(header.groundSlope);
  title.rig = TrimSpaces(header.machine);
  title.hammer = TrimSpaces(header.hammerDrop);
  title.pump = TrimSpaces(header.pump);
  title.siteAgent = TrimSpaces(header.siteAgent);
  title.coreExaminer = TrimSpaces(header.coreExaminer);
  title.boringForeman = TrimSpaces(header.boringChief);
  const TitleReading& exchange = reading.exchange.title;
  title.company = exchange.company;
  title.chiefEngineer = exchange.chiefEngineer;
  title.longitude = exchange.longitude;
  title.latitude = exchange.latitude;
  title.datum = exchange.datum;
  return title;
}

}  // namespace koris
