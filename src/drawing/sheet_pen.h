#pragma once
// What every part of the boring log sheet writes with: its inks, its text sizes, and the steps
// that put a text, a fitted text, a line or the lines between the columns into a list of shapes.
#include <vector>

#include "drawing/log_drawing.h"
#include "drawing/sheet_form.h"

namespace koris {

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kGrey{0x60, 0x60, 0x60};
inline constexpr Colour kGrid{0xDD, 0xDD, 0xDD};

inline constexpr double kTextSize = 9;
inline constexpr double kSmallSize = 7.5;
inline constexpr double kLineHeight = 11;
inline constexpr double kPad = 3;
// A text's middle stands this far above its baseline: a text level with a mark (a tick, a point,
// a depth) has its baseline this far below it.
inline constexpr double kTextMiddle = 3;
// A text of kTextSize in the middle of a cell, a heading or a layer sits a little lower.
inline constexpr double kCellTextMiddle = kTextSize / 2 - 1;

// The grid's lines, the scale's ticks, the leaders and the lines between the blows.
inline constexpr double kThinLine = 0.5;

// Where the lines between the columns start: those across the whole sheet, those between the
// columns under a heading band (below the band) and the thin ones between the blows.
struct ColumnLineTops {
  double sheet = 0;
  double band = 0;
  double blows = 0;
};

// A narrow cell's room for a text: its width but for a unit at each side.
constexpr SheetColumn Unpadded(const SheetColumn& column) {
  return {column.left - kPad + 1, column.right + kPad - 1};
}

// Writes into shapes, keeping the lowest point a text reaches.
class SheetPen {
 public:
  explicit SheetPen(std::vector<DrawnShape>& shapes) : shapes_(shapes) {}

  void Add(DrawnShape shape);
  void Write(double x, double y, Text text, double size, TextAnchor anchor = TextAnchor::Start,
             Colour colour = kBlack, bool bold = false);
  // A text in its column, smaller where it would not fit.
  void WriteIn(const SheetColumn& column, double y, Text text, double size,
               TextAnchor anchor = TextAnchor::Middle);
  void Line(Point from, Point to, Colour colour = kBlack, double width = 1);
  // The lines between the form's columns, each set from its top down to bottom.
  void ColumnLines(const SheetForm& form, ColumnLineTops tops, double bottom);

  double Lowest() const { return lowest_; }

 private:
  std::vector<DrawnShape>& shapes_;
  double lowest_ = 0;
};

}  // namespace koris
