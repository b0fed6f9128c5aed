#pragma once
// The parts of the boring log sheet, each laid out from its own top: the continuous sheet and
// each page put them together.
#include <vector>

#include "drawing/log_drawing.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

// Deeper than any boring: a depth beyond it is noted, not drawn, so no sheet grows without end.
inline constexpr double kDeepestDrawnMetres = 100000;
// The headings' row, above depth 0.
inline constexpr double kHeadingHeight = 64;

struct SheetParts {
  double unitsPerMetre = 0;
  std::vector<DrawnShape> title;  // the sheet's name and the title block, from y = 0
  double titleHeight = 0;
  std::vector<DrawnShape> notes;  // what the check met and the layers left out, from y = 0
  double notesHeight = 0;
  std::vector<DrawnShape> headings;  // from y = -kHeadingHeight to 0
  // Every column from depth 0 at y = 0 to the deepest whole metre at bodyHeight; a text may
  // reach down to bodyLowest.
  std::vector<DrawnShape> body;
  double bodyHeight = 0;
  double bodyLowest = 0;
};

// report is the check's: it tells which names a run would register and whether "$A" was there.
SheetParts LayOutSheet(const LogReading& reading, const RunReport& report, double unitsPerMetre);

}  // namespace koris
