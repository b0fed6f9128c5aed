#include "drawing/log_layout.h"

#include <algorithm>

#include "drawing/sheet_columns.h"
#include "drawing/sheet_layout.h"

namespace koris {
namespace {

void AddMoved(std::vector<DrawnShape>& parts, double dy, std::vector<DrawnShape>& shapes) {
  for (DrawnShape& shape : parts) {
    MoveShape(shape, 0, dy);
    shapes.push_back(std::move(shape));
  }
}

}  // namespace

LogDrawing LayOutLog(const LogReading& reading, const RunReport& report) {
  SheetParts parts = LayOutSheet(reading, report, kUnitsPerMetre);
  LogDrawing drawing;
  drawing.width = kSheetWidth;
  drawing.unitsPerMetre = kUnitsPerMetre;
  const double notesTop = kSheetMargin + parts.titleHeight;
  drawing.depthTop = notesTop + parts.notesHeight + kHeadingHeight;
  AddMoved(parts.title, kSheetMargin, drawing.shapes);
  AddMoved(parts.notes, notesTop, drawing.shapes);
  AddMoved(parts.headings, drawing.depthTop, drawing.shapes);
  AddMoved(parts.body, drawing.depthTop, drawing.shapes);
  drawing.height = drawing.depthTop + std::max(parts.bodyHeight + kSheetMargin / 2,
                                               parts.bodyLowest + 3);
  return drawing;
}

}  // namespace koris
