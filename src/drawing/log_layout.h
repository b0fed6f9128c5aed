#pragma once
// The drawing of a log from what a check of it read: the title block, the depth scale, the layer
// column with names, codes and range texts, the N-value graph, the water levels and the remarks.
#include "drawing/log_drawing.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

// Units a metre of depth takes: about the scale of 1:100 on a screen.
inline constexpr double kUnitsPerMetre = 40;
// Deeper than any boring: a depth beyond it is noted, not drawn, so no picture grows without end.
inline constexpr double kDeepestDrawnMetres = 100000;

// report is the check's: it tells which names a run would register and whether "$A" was there.
LogDrawing LayOutLog(const LogReading& reading, const RunReport& report);

}  // namespace koris
