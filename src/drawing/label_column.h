#pragma once
// A column of labels, each tied to a depth or an interval of the log: its lines within the
// column, where it stands (below the label above it where the two would meet, joined to its place
// by a leader then), and the marks of its depth or interval. The columns an exchange file fills
// are such columns.
#include <cstddef>
#include <vector>

#include "drawing/sheet_form.h"
#include "drawing/sheet_pen.h"

namespace koris {

// Where a label stands against its place.
enum class LabelPlace {
  Middle,  // in the middle of its interval, beside it when the interval is too short for it
  Below,   // hanging from its depth or its interval's top
  Above,   // sitting on its depth
};

// How its place is marked at the column's left edge.
enum class LabelMark {
  Ticks,  // a short tick at each end of its interval
  Bar,    // a bar down its interval, a tick at its top
  Line,   // a line across the column at its depth
};

struct ColumnLabel {
  double top = 0;     // of its depth or its interval
  double bottom = 0;  // of its interval; top for a depth
  std::vector<Text> lines;
  double baseline = 0;  // of its first line, once placed
  bool led = false;     // away from its place, joined to it by a leader
};

struct LabelColumn {
  ColumnKind kind;
  LabelPlace place;
  LabelMark mark;
  std::vector<ColumnLabel> labels;  // from the top down
};

inline constexpr double kLabelSize = kSmallSize;

// The width a label's lines take in a column: right of its marks and leaders.
double LabelWidth(const SheetColumn& column);

// Places the column's labels from the top down, once.
void PlaceLabels(LabelColumn& column);

// The label at index: its marks, its leader and its lines in where, the column.
void DrawLabel(const LabelColumn& column, std::size_t index, const SheetColumn& where,
               SheetPen& pen);

}  // namespace koris
