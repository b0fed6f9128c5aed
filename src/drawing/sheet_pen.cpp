/*
 * Puts the sheet's shapes into a caller's list. Write and Line each make one text or path and pass
 * it to Add, WriteIn shrinks a text to fit its column before calling Write, and ColumnLines draws
 * the form's dividers through Line. Every shape enters through Add, so Lowest() sees each text the
 * pen wrote, and only texts.
 */
#include "drawing/sheet_pen.h"

#include <algorithm>
#include <span>

namespace koris {
namespace {

// A text's size, at most size, so that it fits width.
double FittedSize(TextView text, double width, double size) {
  // Example: a text of 10 ems at size 9 needs 90 units; in a width of 60 it is set at 6. The
  // result never drops below 1, so a very narrow width can still leave the text wider than the
  // column.
  const double ems = EmsOf(text);
  return ems * size <= width ? size : std::max(1.0, width / ems);
}

}  // namespace

void SheetPen::Add(DrawnShape shape) {
  if (const auto* text = std::get_if<DrawnText>(&shape)) {
    // Only a text's bottom moves lowest_, and it never rises from its start at 0; lines and other
    // shapes leave it alone.
    lowest_ = std::max(lowest_, BoundsOf(*text).bottom);
  }
  shapes_.push_back(std::move(shape));
}

void SheetPen::Write(double x, double y, Text text, double size, TextAnchor anchor, Colour colour,
                     bool bold) {
  // An empty text adds no shape, so Lowest() stays where it was.
  if (text.empty()) return;
  Add(DrawnText{{x, y}, std::move(text), size, anchor, bold, colour});
}

void SheetPen::WriteIn(const SheetColumn& column, double y, Text text, double size,
                       TextAnchor anchor) {
  // The padding comes off both sides before fitting: a column 40 wide leaves a text 34.
  const double fitted = FittedSize(text, column.Width() - 2 * kPad, size);
  const double x = anchor == TextAnchor::Middle ? column.Middle()
                   : anchor == TextAnchor::End  ? column.right - kPad
                                                : column.left + kPad;
  Write(x, y, std::move(text), fitted, anchor);
}

void SheetPen::Line(Point from, Point to, Colour colour, double width) {
  Add(DrawnPath{{from, to}, std::nullopt, colour, width, false});
}

void SheetPen::ColumnLines(const SheetForm& form, ColumnLineTops tops, double bottom) {
  const std::span<const FormColumn> columns = form.Columns();
  // A column that shares its band with the one before it is parted from it below the band.
  const auto banded = [&](std::size_t i) {
    return !columns[i].band.empty() && columns[i].band == columns[i - 1].band;
  };
  // Column 0 gets no line, because each line is the left edge of column i for i from 1. All
  // full-height lines are added before any line under a band.
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (!banded(i)) Line({form.At(i).left, tops.sheet}, {form.At(i).left, bottom});
  }
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (banded(i)) Line({form.At(i).left, tops.band}, {form.At(i).left, bottom});
  }
  const SheetColumn blows = form.Of(ColumnKind::Blows);
  // A form without a blows column gets no blow lines; otherwise kBlowParts - 1 thin lines divide
  // it into its parts.
  if (blows.Width() == 0) return;
  for (std::size_t part = 1; part < kBlowParts; ++part) {
    const double x = BlowPart(blows, part).left;
    Line({x, tops.blows}, {x, bottom}, kBlack, kThinLine);
  }
}

}  // namespace koris
