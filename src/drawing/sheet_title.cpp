#include "drawing/sheet_title.h"

#include <vector>

#include "drawing/drawing_texts.h"
#include "text/fields.h"

namespace koris {
namespace {

Text SlotText(const std::vector<Text>& slots, std::size_t slot) {
  return slot < slots.size() ? TrimSpaces(slots[slot]) : Text();
}

Text WithUnit(const Text& value, TextView unit) {
  return value.empty() ? value : value + Text(unit);
}

}  // namespace

SheetTitle TitleOf(const LogReading& reading) {
  const std::vector<Text>& t1 = reading.titl01;
  const std::vector<Text>& t2 = reading.titl02;
  SheetTitle title;
  title.surveyName = SlotText(t1, 1);
  title.boringName = SlotText(t1, 10);
  title.client = SlotText(t1, 17);
  title.site = SlotText(t2, 1);
  if (!SlotText(t1, 5).empty() || !SlotText(t1, 6).empty()) {
    title.period = drawing_texts::Date(SlotText(t1, 4), SlotText(t1, 5), SlotText(t1, 6));
    if (!SlotText(t1, 8).empty() || !SlotText(t1, 9).empty()) {
      title.period +=
          u"\uFF5E" + drawing_texts::Date(SlotText(t1, 7), SlotText(t1, 8), SlotText(t1, 9));
    }
  }
  title.groundElevationValue = SlotText(t2, 19);
  const Text datum = SlotText(t2, 18);
  if (!title.groundElevationValue.empty()) {
    title.groundElevation =
        datum + (datum.empty() ? u"" : u" ") + title.groundElevationValue + u" m";
  }
  title.totalLength = WithUnit(SlotText(t1, 21), u" m");
  title.angle = WithUnit(SlotText(t2, 16), u"°");
  title.direction = SlotText(t2, 15);
  title.groundSlope = SlotText(t2, 28);
  title.rig = SlotText(t2, 32);
  title.hammer = SlotText(t2, 29);
  title.pump = SlotText(t2, 30);
  title.siteAgent = SlotText(t1, 18);
  title.coreExaminer = SlotText(t1, 19);
  title.boringForeman = SlotText(t2, 20);
  return title;
}

}  // namespace koris
