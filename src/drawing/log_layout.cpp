/*
 * Lays out the sheet and hands it out: first the frame, then the title, the notes, the headings
 * and each body piece, every shape moved down from its own origin to where it stands on the sheet.
 * The overload returning a drawing collects through the one with callbacks.
 */
#include "drawing/log_layout.h"

#include <algorithm>

#include "drawing/sheet_form.h"
#include "drawing/sheet_layout.h"

namespace koris {

void LayOutLog(const LogReading& reading, const RunReport& report,
               const std::function<void(const LogDrawing& frame)>& begin,
               const std::function<void(DrawnShape shape)>& add) {
  const SheetLayout layout(reading, report, kUnitsPerMetre);
  const SheetHead& head = layout.Head();
  LogDrawing frame;
  frame.width = kSheetWidth;
  frame.unitsPerMetre = kUnitsPerMetre;
  const double notesTop = kSheetMargin + head.titleHeight;
  // Depth 0 stands below the margin, title, notes and headings.
  frame.depthTop = notesTop + head.notesHeight + kHeadingHeight;
  // The body and half a margin, or the lowest shape and 3 more where that reaches further.
  frame.height =
      frame.depthTop + std::max(layout.BodyHeight() + kSheetMargin / 2, layout.Lowest() + 3);
  // The frame goes out before any shape.
  begin(frame);
  const auto addMoved = [&add](std::vector<DrawnShape> shapes, double dy) {
    for (DrawnShape& shape : shapes) {
      MoveShape(shape, 0, dy);
      add(std::move(shape));
    }
  };
  addMoved(head.title, kSheetMargin);
  addMoved(head.notes, notesTop);
  addMoved(head.headings, frame.depthTop);
  std::vector<DrawnShape> body;
  for (std::size_t piece = 0; piece < layout.PieceCount(); ++piece) {
    // Clearing gives the moved-from vector a known empty state before reuse.
    body.clear();
    layout.AddPiece(piece, kEveryHeight, body);
    addMoved(std::move(body), frame.depthTop);
  }
}

LogDrawing LayOutLog(const LogReading& reading, const RunReport& report) {
  LogDrawing drawing;
  LayOutLog(
      reading, report, [&drawing](const LogDrawing& frame) { drawing = frame; },
      [&drawing](DrawnShape shape) { drawing.shapes.push_back(std::move(shape)); });
  return drawing;
}

}  // namespace koris
