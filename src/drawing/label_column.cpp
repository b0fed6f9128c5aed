#include "drawing/label_column.h"

#include <algorithm>

#include "drawing/flowed_lines.h"

namespace koris {
namespace {

// A tick and a leader's bend stand in the room left of the lines.
constexpr double kMarkRoom = 6;
constexpr double kTick = 3;
constexpr double kLeaderBend = 2;
constexpr double kBarX = 1.5;
constexpr double kBarWidth = 1.5;
// A label on its depth sits this far above it.
constexpr double kAboveDepth = 2;

double Middle(const ColumnLabel& label) { return (label.top + label.bottom) / 2; }

double Height(const ColumnLabel& label) {
  return static_cast<double>(label.lines.size()) * kLineHeight;
}

// Where the label's first line would stand with nothing above it.
double IdealBaseline(LabelPlace place, const ColumnLabel& label) {
  const auto more = static_cast<double>(label.lines.size()) - 1;
  switch (place) {
    case LabelPlace::Middle:
      if (label.bottom - label.top < Height(label)) return label.bottom + kLabelSize;
      return Middle(label) + kTextMiddle - more * kLineHeight / 2;
    case LabelPlace::Below:
      return label.top + kLabelSize;
    case LabelPlace::Above:
      break;
  }
  return label.top - kAboveDepth - more * kLineHeight;
}

// The height a leader starts from: the label's place.
double Anchor(LabelPlace place, const ColumnLabel& label) {
  return place == LabelPlace::Middle ? Middle(label) : label.top;
}

}  // namespace

double LabelWidth(const SheetColumn& column) { return column.Width() - kMarkRoom - kPad; }

void PlaceLabels(LabelColumn& column) {
  // The first line stands below the headings' line, as at any depth.
  double free = kLabelSize - kLineHeight;
  for (ColumnLabel& label : column.labels) {
    if (label.lines.empty()) continue;
    const double ideal = IdealBaseline(column.place, label);
    label.baseline = std::max(ideal, free + kLineHeight);
    label.led =
        label.baseline != ideal || (column.place == LabelPlace::Middle && ideal > label.bottom);
    free = label.baseline + Height(label) - kLineHeight;
  }
}

void DrawLabel(const LabelColumn& column, std::size_t index, const SheetColumn& where,
               SheetPen& pen) {
  const ColumnLabel& label = column.labels[index];
  const double left = where.left;
  switch (column.mark) {
    case LabelMark::Ticks:
      // The top of an interval that starts where the one above ends is that one's tick.
      if (index == 0 || column.labels[index - 1].bottom != label.top) {
        pen.Line({left, label.top}, {left + kTick, label.top});
      }
      pen.Line({left, label.bottom}, {left + kTick, label.bottom});
      break;
    case LabelMark::Bar:
      pen.Line({left, label.top}, {left + kTick, label.top});
      if (label.bottom > label.top) {
        pen.Line({left + kBarX, label.top}, {left + kBarX, label.bottom}, kBlack, kBarWidth);
      }
      break;
    case LabelMark::Line:
      pen.Line({left, label.top}, {where.right, label.top}, kBlack, kThinLine);
      break;
  }
  if (label.lines.empty()) return;
  if (label.led) {
    const double anchor = Anchor(column.place, label);
    pen.Add(DrawnPath{{{left, anchor},
                       {left + kLeaderBend, anchor},
                       {left + kMarkRoom - 1, label.baseline - kTextMiddle}},
                      std::nullopt,
                      kBlack,
                      kThinLine,
                      false});
  }
  const SheetColumn text{left + kMarkRoom - kPad, where.right};
  const TextAnchor anchor =
      column.place == LabelPlace::Below || label.led ? TextAnchor::Start : TextAnchor::Middle;
  double baseline = label.baseline;
  for (const Text& line : label.lines) {
    pen.WriteIn(text, baseline, line, kLabelSize, anchor);
    baseline += kLineHeight;
  }
}

}  // namespace koris
