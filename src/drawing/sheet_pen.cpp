#include "drawing/sheet_pen.h"

#include <algorithm>

namespace koris {
namespace {

// A text's size, at most size, so that it fits width.
double FittedSize(TextView text, double width, double size) {
  const double ems = EmsOf(text);
  return ems * size <= width ? size : std::max(1.0, width / ems);
}

}  // namespace

void SheetPen::Add(DrawnShape shape) {
  if (const auto* text = std::get_if<DrawnText>(&shape)) {
    lowest_ = std::max(lowest_, BoundsOf(*text).bottom);
  }
  shapes_.push_back(std::move(shape));
}

void SheetPen::Write(double x, double y, Text text, double size, TextAnchor anchor, Colour colour,
                     bool bold) {
  if (text.empty()) return;
  Add(DrawnText{{x, y}, std::move(text), size, anchor, bold, colour});
}

void SheetPen::WriteIn(const SheetColumn& column, double y, Text text, double size,
                       TextAnchor anchor) {
  const double fitted = FittedSize(text, column.Width() - 2 * kPad, size);
  const double x = anchor == TextAnchor::Middle ? column.Middle()
                   : anchor == TextAnchor::End  ? column.right - kPad
                                                : column.left + kPad;
  Write(x, y, std::move(text), fitted, anchor);
}

void SheetPen::Line(Point from, Point to, Colour colour, double width) {
  Add(DrawnPath{{from, to}, std::nullopt, colour, width, false});
}

void SheetPen::ColumnLines(ColumnLineTops tops, double bottom) {
  for (const double x : kColumnLines) Line({x, tops.sheet}, {x, bottom});
  for (const double x : kTestLines) Line({x, tops.test}, {x, bottom});
  for (const double x : kBlowLines) Line({x, tops.blows}, {x, bottom}, kBlack, kThinLine);
}

}  // namespace koris
