#pragma once
// The boring log sheet from what a check of a log read, as one continuous page at 1:100: the
// title block, the notes, the column headings and the columns in the conventional order
// (sheet_columns.h).
#include "drawing/log_drawing.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

// Units a metre of depth takes at 1:100: 10 mm on paper.
inline constexpr double kUnitsPerMetre = 40;

// report is the check's: it tells which names a run would register and whether "$A" was there.
LogDrawing LayOutLog(const LogReading& reading, const RunReport& report);

}  // namespace koris
