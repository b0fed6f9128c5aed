#include "drawing/soil_patterns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "drawing/rock_patterns.h"
#include "drawing/soil_mix_marks.h"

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
// The least room between a mark and one of an earlier layer of marks.
constexpr double kMarkGap = 1;
// The height of a band of alternating beds, in units: a few rows of either rock's tile.
constexpr double kBedHeight = 24;

// Marks repeated over tiles from the sheet's origin moved by offset. A mixed soil's motif shifts
// every other row by half a tile, and its marks stand or go together.
struct MarkLayer {
  double width;
  double height;
  Point offset;
  bool motif;
  std::span<const PatternMark> marks;
};

// The motifs of the soils mixed in, then the main soil's pattern, then the pattern of a soil
// mixed in as much as the main one: each layer's marks keep clear of the layers before it.
std::vector<MarkLayer> LayersOf(SoilFamily family, std::span<const SoilMix> mixes) {
  std::vector<MarkLayer> layers;
  const auto addPattern = [&](SoilFamily of) {
    const SoilPattern& pattern = PatternOf(of);
    if (!pattern.marks.empty()) {
      layers.push_back({pattern.width, pattern.height, {0, 0}, false, pattern.marks});
    }
  };
  for (const SoilMix& mix : mixes) {
    const MixMotif* motif = MotifOf(mix.family);
    if (!motif) continue;
    const MixLattice lattice = LatticeOf(mix.amount);
    layers.push_back({lattice.width,
                      lattice.height,
                      {motif->phase.x * lattice.width, motif->phase.y * lattice.height},
                      true,
                      motif->marks});
  }
  addPattern(family);
  for (const SoilMix& mix : mixes) {
    if (mix.amount == MixAmount::Even) addPattern(mix.family);
  }
  return layers;
}

// The origin of each of a layer's tiles near box and heights.
template <typename Visit>
void ForEachTile(const MarkLayer& layer, const Box& box, Span heights, Visit visit) {
  // A mark reaches a little past its tile: two rows either side of the heights are enough, also
  // for the marks near them of every layer that the layer's marks keep clear of.
  const double firstColumn =
      std::floor((box.left - layer.offset.x) / layer.width) - (layer.motif ? 1 : 0);
  const double firstRow = std::max(std::floor((box.top - layer.offset.y) / layer.height),
                                   std::floor((heights.top - layer.offset.y) / layer.height) - 2);
  const double end = std::min(box.bottom, heights.bottom + 2 * layer.height);
  for (double row = firstRow; row * layer.height + layer.offset.y < end; ++row) {
    const double shift = layer.motif && std::fmod(row, 2) != 0 ? layer.width / 2 : 0;
    for (double column = firstColumn; column * layer.width + layer.offset.x < box.right; ++column) {
      visit(Point{column * layer.width + layer.offset.x + shift,
                  row * layer.height + layer.offset.y});
    }
  }
}

// Where the marks of earlier layers stand, by bands of height.
class TakenRoom {
 public:
  bool IsClear(const Box& box) const {
    if (bands_.empty()) return true;
    for (std::int64_t band = BandOf(box.top - kMarkGap); band <= BandOf(box.bottom + kMarkGap);
         ++band) {
      const auto found = bands_.find(band);
      if (found == bands_.end()) continue;
      for (const Box& taken : found->second) {
        if (box.left < taken.right + kMarkGap && taken.left < box.right + kMarkGap &&
            box.top < taken.bottom + kMarkGap && taken.top < box.bottom + kMarkGap) {
          return false;
        }
      }
    }
    return true;
  }

  void Take(const Box& box) {
    for (std::int64_t band = BandOf(box.top); band <= BandOf(box.bottom); ++band) {
      bands_[band].push_back(box);
    }
  }

 private:
  static constexpr double kBand = 16;
  static std::int64_t BandOf(double y) { return static_cast<std::int64_t>(std::floor(y / kBand)); }
  std::unordered_map<std::int64_t, std::vector<Box>> bands_;
};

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
  for (const SoilPattern& pattern : RockPatterns()) {
    if (pattern.family == family) return pattern;
  }
  return kPatterns.back();
}

void AddPattern(SoilFamily family, std::span<const SoilMix> mixes, const Box& box,
                std::vector<DrawnShape>& shapes, Span heights) {
  // Alternating beds: bands of either rock from the sheet's origin, so that the pages of a tall
  // layer keep them in step.
  const auto beds = std::find_if(mixes.begin(), mixes.end(), [](const SoilMix& mix) {
    return mix.amount == MixAmount::Banded;
  });
  if (beds != mixes.end()) {
    for (double bed = std::floor(box.top / kBedHeight); bed * kBedHeight < box.bottom; ++bed) {
      const Box band{box.left, std::max(box.top, bed * kBedHeight), box.right,
                     std::min(box.bottom, (bed + 1) * kBedHeight)};
      AddPattern(std::fmod(bed, 2) == 0 ? family : beds->family, {}, band, shapes, heights);
    }
    return;
  }
  const std::vector<MarkLayer> layers = LayersOf(family, mixes);
  TakenRoom taken;
  const auto stands = [&](const PatternMark& mark, Point origin) {
    const Box markBox = MarkBox(mark, origin);
    return Inside(markBox, box) && taken.IsClear(markBox);
  };
  std::vector<Box> placed;
  for (const MarkLayer& layer : layers) {
    placed.clear();
    const auto place = [&](const PatternMark& mark, Point origin) {
      placed.push_back(MarkBox(mark, origin));
      shapes.push_back(MarkShapeAt(mark, origin));
    };
    ForEachTile(layer, box, heights, [&](Point origin) {
      if (!layer.motif) {
        for (const PatternMark& mark : layer.marks) {
          if (stands(mark, origin)) place(mark, origin);
        }
      } else if (std::all_of(layer.marks.begin(), layer.marks.end(),
                             [&](const PatternMark& mark) { return stands(mark, origin); })) {
        for (const PatternMark& mark : layer.marks) place(mark, origin);
      }
    });
    if (&layer == &layers.back()) break;
    for (const Box& markBox : placed) taken.Take(markBox);
  }
}

}  // namespace koris
