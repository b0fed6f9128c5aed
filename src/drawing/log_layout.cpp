#include "drawing/log_layout.h"

#include <algorithm>
#include <limits>

#include "drawing/sheet_columns.h"
#include "drawing/sheet_layout.h"

namespace koris {
namespace {

void AddMoved(std::vector<DrawnShape> shapes, double dy, LogDrawing& drawing) {
  for (DrawnShape& shape : shapes) {
    MoveShape(shape, 0, dy);
    drawing.shapes.push_back(std::move(shape));
  }
}

}  // namespace

LogDrawing LayOutLog(const LogReading& reading, const RunReport& report) {
  const SheetLayout layout(reading, report, kUnitsPerMetre);
  const SheetHead& head = layout.Head();
  LogDrawing drawing;
  drawing.width = kSheetWidth;
  drawing.unitsPerMetre = kUnitsPerMetre;
  const double notesTop = kSheetMargin + head.titleHeight;
  drawing.depthTop = notesTop + head.notesHeight + kHeadingHeight;
  AddMoved(head.title, kSheetMargin, drawing);
  AddMoved(head.notes, notesTop, drawing);
  AddMoved(head.headings, drawing.depthTop, drawing);
  constexpr double kEverywhere = std::numeric_limits<double>::infinity();
  std::vector<DrawnShape> body;
  for (std::size_t piece = 0; piece < layout.PieceCount(); ++piece) {
    body.clear();
    layout.AddPiece(piece, -kEverywhere, kEverywhere, body);
    AddMoved(std::move(body), drawing.depthTop, drawing);
  }
  drawing.height =
      drawing.depthTop + std::max(layout.BodyHeight() + kSheetMargin / 2, layout.Lowest() + 3);
  return drawing;
}

}  // namespace koris
