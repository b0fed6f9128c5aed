#pragma once
// The fields of the sheet's title block, from the header as the check read it and the texts only
// an exchange file gives: every read of them for the sheet is here.
#include "platform/text.h"
#include "run/log_reading.h"

namespace koris {

// Trimmed, with their units; empty where the header holds nothing.
struct SheetTitle {
  Text surveyName, boringName, site, client, period, groundElevation, totalLength, angle,
      direction, groundSlope, rig, hammer, pump, siteAgent, coreExaminer, boringForeman;
  Text company, chiefEngineer, longitude, latitude, datum;  // an exchange file's alone
  Text groundElevationValue;  // header line 13 alone, without its "+": the elevations' ground
};

SheetTitle TitleOf(const LogReading& reading);

}  // namespace koris
