#include "drawing/soil_patterns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace koris {
namespace {

// Each tile is a few millimetres (a unit is a quarter of one) and staggers its rows, so the
// pattern reads as a texture and not as a grid.
constexpr std::array<Point, 1> kGravelA = {{{4, 4}}};
constexpr std::array<Point, 1> kGravelB = {{{11, 11}}};
constexpr std::array<PatternMark, 2> kGravel = {{{MarkShape::Ring, 2.8, kGravelA},
                                                 {MarkShape::Ring, 2.8, kGravelB}}};

constexpr std::array<Point, 1> kSandA = {{{3, 2.5}}};
constexpr std::array<Point, 1> kSandB = {{{8.5, 7.5}}};
constexpr std::array<PatternMark, 2> kSand = {{{MarkShape::Dot, 0.8, kSandA},
                                               {MarkShape::Dot, 0.8, kSandB}}};

// Silt: a dash and a dot on each row, the rows shifted by half a tile.
constexpr std::array<Point, 2> kSiltDashA = {{{1, 3}, {6, 3}}};
constexpr std::array<Point, 1> kSiltDotA = {{{9.5, 3}}};
constexpr std::array<Point, 2> kSiltDashB = {{{7, 8}, {12, 8}}};
constexpr std::array<Point, 1> kSiltDotB = {{{3.5, 8}}};
constexpr std::array<PatternMark, 4> kSilt = {{{MarkShape::Stroke, 0, kSiltDashA},
                                               {MarkShape::Dot, 0.8, kSiltDotA},
                                               {MarkShape::Stroke, 0, kSiltDashB},
                                               {MarkShape::Dot, 0.8, kSiltDotB}}};

// Clay: short horizontal dashes.
constexpr std::array<Point, 2> kClayA = {{{1, 2.5}, {6, 2.5}}};
constexpr std::array<Point, 2> kClayB = {{{7, 6.5}, {12, 6.5}}};
constexpr std::array<PatternMark, 2> kClay = {{{MarkShape::Stroke, 0, kClayA},
                                               {MarkShape::Stroke, 0, kClayB}}};

// Loam: small "v" marks.
constexpr std::array<Point, 3> kLoamA = {{{1.5, 2}, {3.5, 5}, {5.5, 2}}};
constexpr std::array<Point, 3> kLoamB = {{{8.5, 8}, {10.5, 11}, {12.5, 8}}};
constexpr std::array<PatternMark, 2> kLoam = {{{MarkShape::Stroke, 0, kLoamA},
                                               {MarkShape::Stroke, 0, kLoamB}}};

// Organic soil: short wavy strokes.
constexpr std::array<Point, 5> kOrganicA = {{{1, 4}, {3, 2}, {5, 4}, {7, 2}, {9, 4}}};
constexpr std::array<Point, 5> kOrganicB = {{{8, 10}, {10, 8}, {12, 10}, {14, 8}, {16, 10}}};
constexpr std::array<PatternMark, 2> kOrganic = {{{MarkShape::Stroke, 0, kOrganicA},
                                                  {MarkShape::Stroke, 0, kOrganicB}}};

// Fill: small crosses.
constexpr std::array<Point, 2> kFillA1 = {{{2, 2}, {6, 6}}};
constexpr std::array<Point, 2> kFillA2 = {{{2, 6}, {6, 2}}};
constexpr std::array<Point, 2> kFillB1 = {{{9, 9}, {13, 13}}};
constexpr std::array<Point, 2> kFillB2 = {{{9, 13}, {13, 9}}};
constexpr std::array<PatternMark, 4> kFill = {{{MarkShape::Stroke, 0, kFillA1},
                                               {MarkShape::Stroke, 0, kFillA2},
                                               {MarkShape::Stroke, 0, kFillB1},
                                               {MarkShape::Stroke, 0, kFillB2}}};

// Rock: short bricks, a bar with a stem down from it.
constexpr std::array<Point, 2> kRockBarA = {{{1, 2}, {9, 2}}};
constexpr std::array<Point, 2> kRockStemA = {{{5, 2}, {5, 6}}};
constexpr std::array<Point, 2> kRockBarB = {{{9, 9}, {17, 9}}};
constexpr std::array<Point, 2> kRockStemB = {{{13, 9}, {13, 13}}};
constexpr std::array<PatternMark, 4> kRock = {{{MarkShape::Stroke, 0, kRockBarA},
                                               {MarkShape::Stroke, 0, kRockStemA},
                                               {MarkShape::Stroke, 0, kRockBarB},
                                               {MarkShape::Stroke, 0, kRockStemB}}};

const std::array<SoilPattern, 9> kPatterns = {{
    {SoilFamily::Gravel, 14, 14, kGravel},
    {SoilFamily::Sand, 11, 10, kSand},
    {SoilFamily::Silt, 13, 10, kSilt},
    {SoilFamily::Clay, 12, 8, kClay},
    {SoilFamily::Loam, 14, 12, kLoam},
    {SoilFamily::Organic, 16, 12, kOrganic},
    {SoilFamily::Fill, 14, 14, kFill},
    {SoilFamily::Rock, 16, 14, kRock},
    {SoilFamily::Plain, 1, 1, {}},
}};

constexpr double kMarkPen = 0.7;
// A ring as a polygon: the painters' primitives have no outlined circle.
constexpr int kRingSides = 10;

Box MarkBox(const PatternMark& mark, Point origin) {
  if (mark.shape != MarkShape::Stroke) {
    const Point c{origin.x + mark.points[0].x, origin.y + mark.points[0].y};
    const double r = mark.radius + kMarkPen;
    return {c.x - r, c.y - r, c.x + r, c.y + r};
  }
  Box box{origin.x + mark.points[0].x, origin.y + mark.points[0].y, 0, 0};
  box.right = box.left;
  box.bottom = box.top;
  for (const Point& p : mark.points) {
    box.left = std::min(box.left, origin.x + p.x);
    box.right = std::max(box.right, origin.x + p.x);
    box.top = std::min(box.top, origin.y + p.y);
    box.bottom = std::max(box.bottom, origin.y + p.y);
  }
  return {box.left - kMarkPen, box.top - kMarkPen, box.right + kMarkPen, box.bottom + kMarkPen};
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

DrawnShape MarkShapeAt(const PatternMark& mark, Point origin) {
  const Point first{origin.x + mark.points[0].x, origin.y + mark.points[0].y};
  switch (mark.shape) {
    case MarkShape::Dot:
      return DrawnCircle{first, mark.radius, kPatternInk};
    case MarkShape::Ring: {
      std::vector<Point> points;
      for (int side = 0; side < kRingSides; ++side) {
        const double angle = 2 * 3.14159265358979 * side / kRingSides;
        points.push_back({Hundredths(first.x + mark.radius * std::cos(angle)),
                          Hundredths(first.y + mark.radius * std::sin(angle))});
      }
      return DrawnPath{std::move(points), std::nullopt, kPatternInk, kMarkPen, true};
    }
    case MarkShape::Stroke:
      break;
  }
  std::vector<Point> points;
  for (const Point& p : mark.points) points.push_back({origin.x + p.x, origin.y + p.y});
  return DrawnPath{std::move(points), std::nullopt, kPatternInk, kMarkPen, false};
}

}  // namespace

const SoilPattern& PatternOf(SoilFamily family) {
  for (const SoilPattern& pattern : kPatterns) {
    if (pattern.family == family) return pattern;
  }
  return kPatterns.back();
}

void AddPattern(SoilFamily family, const Box& box, std::vector<DrawnShape>& shapes, Span heights) {
  const SoilPattern& pattern = PatternOf(family);
  if (pattern.marks.empty()) return;
  // A mark reaches a little past its tile: two rows either side of the heights are enough.
  const double firstColumn = std::floor(box.left / pattern.width);
  const double firstRow =
      std::max(std::floor(box.top / pattern.height), std::floor(heights.top / pattern.height) - 2);
  const double end = std::min(box.bottom, heights.bottom + 2 * pattern.height);
  for (double row = firstRow; row * pattern.height < end; ++row) {
    for (double column = firstColumn; column * pattern.width < box.right; ++column) {
      const Point origin{column * pattern.width, row * pattern.height};
      for (const PatternMark& mark : pattern.marks) {
        if (Inside(MarkBox(mark, origin), box)) shapes.push_back(MarkShapeAt(mark, origin));
      }
    }
  }
}

}  // namespace koris
