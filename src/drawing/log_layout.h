#pragma once
// The boring log sheet from what a check of a log read, as one continuous page at 1:100: the
// title block, the notes, the column headings and the columns in the conventional order
// (sheet_form.h).
#include <functional>

#include "drawing/log_drawing.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

// Units a metre of depth takes at 1:100: 10 mm on paper.
inline constexpr double kUnitsPerMetre = 40;

// report is the check's: it tells which names a run would register and whether "$A" was there.
LogDrawing LayOutLog(const LogReading& reading, const RunReport& report);

// The same sheet handed out as it is made, for a caller that writes each shape away and holds
// none: first its frame (the drawing without shapes), then each shape in painting order.
void LayOutLog(const LogReading& reading, const RunReport& report,
               const std::function<void(const LogDrawing& frame)>& begin,
               const std::function<void(DrawnShape shape)>& add);

}  // namespace koris
