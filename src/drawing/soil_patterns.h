#pragma once
// The symbol of each soil family in the log's column, drawn by the project from one table: a
// tile of marks repeated over the layer, in a grey light enough for the layer boundaries drawn
// over it to stay the darkest lines of the column.
#include <span>
#include <vector>

#include "drawing/log_drawing.h"
#include "drawing/soil_families.h"

namespace koris {

enum class MarkShape { Dot, Ring, Stroke };

// One mark of a tile, in units from the tile's top left corner: a dot or a ring about points[0],
// or a stroke through every point.
struct PatternMark {
  MarkShape shape;
  double radius;  // a dot's or a ring's
  std::span<const Point> points;
};

struct SoilPattern {
  SoilFamily family;
  double width;  // the tile's, in units
  double height;
  std::span<const PatternMark> marks;
};

inline constexpr Colour kPatternInk{0x84, 0x84, 0x84};

// The family's tile; Plain has no marks.
const SoilPattern& PatternOf(SoilFamily family);

// The marks of the family's pattern that lie whole inside box, tiled from the sheet's origin so
// that the marks of neighbouring layers line up. Where only some heights are wanted (a page of a
// tall layer), the rows of tiles far from them are left out.
// The motifs of the soils mixed in (soil_mix_marks.h) stand whole and the main soil's marks
// keep clear of them; a soil mixed in as much as the main one also fills the room left with its
// own pattern's marks.
void AddPattern(SoilFamily family, std::span<const SoilMix> mixes, const Box& box,
                std::vector<DrawnShape>& shapes, Span heights = kEveryHeight);

}  // namespace koris
