#pragma once
// The top of the boring log sheet: its name and title block, what the check met, and the
// columns' headings. Every page repeats the block and the headings; the notes stand on the first.
#include <vector>

#include "drawing/log_drawing.h"
#include "drawing/sheet_form.h"
#include "run/log_reading.h"

namespace koris {

// The headings' row, above depth 0.
inline constexpr double kHeadingHeight = 64;

struct SheetHead {
  std::vector<DrawnShape> title;  // the sheet's name and the title block, from y = 0
  double titleHeight = 0;
  std::vector<DrawnShape> notes;  // from y = 0
  double notesHeight = 0;
  std::vector<DrawnShape> headings;  // from y = -kHeadingHeight to 0
};

SheetHead LayOutHead(const SheetForm& form, const LogReading& reading,
                     const std::vector<Text>& notes);

}  // namespace koris
