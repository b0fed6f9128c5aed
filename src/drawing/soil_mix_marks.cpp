#include "drawing/soil_mix_marks.h"

#include <array>

namespace koris {
namespace {

// Gravel: a ring as the gravel pattern's.
constexpr std::array<Point, 1> kGravelRing = {{{3.5, 3.5}}};
constexpr std::array<PatternMark, 1> kGravel = {{{MarkShape::Ring, 2.8, kGravelRing}}};

// Sand: three dots together, so they read among other soils' dots.
constexpr std::array<Point, 1> kSandA = {{{1.5, 4.5}}};
constexpr std::array<Point, 1> kSandB = {{{5, 4.5}}};
constexpr std::array<Point, 1> kSandC = {{{3.25, 1.5}}};
constexpr std::array<PatternMark, 3> kSand = {{{MarkShape::Dot, 0.8, kSandA},
                                               {MarkShape::Dot, 0.8, kSandB},
                                               {MarkShape::Dot, 0.8, kSandC}}};

// Silt: a dash and a dot, one row of the silt pattern.
constexpr std::array<Point, 2> kSiltDash = {{{0.5, 1.5}, {5.5, 1.5}}};
constexpr std::array<Point, 1> kSiltDot = {{{8, 1.5}}};
constexpr std::array<PatternMark, 2> kSilt = {{{MarkShape::Stroke, 0, kSiltDash},
                                               {MarkShape::Dot, 0.8, kSiltDot}}};

// Clay: two short dashes, one over the other, apart from silt's single dash.
constexpr std::array<Point, 2> kClayA = {{{0.5, 1}, {5.5, 1}}};
constexpr std::array<Point, 2> kClayB = {{{0.5, 3.5}, {5.5, 3.5}}};
constexpr std::array<PatternMark, 2> kClay = {{{MarkShape::Stroke, 0, kClayA},
                                               {MarkShape::Stroke, 0, kClayB}}};

// Volcanic ash (loam): a small "v", as the legend draws ash.
constexpr std::array<Point, 3> kAsh = {{{0.5, 0.5}, {2, 3}, {3.5, 0.5}}};
constexpr std::array<PatternMark, 1> kLoam = {{{MarkShape::Stroke, 0, kAsh}}};

// Organic matter: a tuft, three blades from a short base.
constexpr std::array<Point, 2> kTuftBase = {{{0.5, 4.5}, {5.5, 4.5}}};
constexpr std::array<Point, 2> kTuftLeft = {{{3, 4.5}, {1, 1.5}}};
constexpr std::array<Point, 2> kTuftMiddle = {{{3, 4.5}, {3, 0.8}}};
constexpr std::array<Point, 2> kTuftRight = {{{3, 4.5}, {5, 1.5}}};
constexpr std::array<PatternMark, 4> kOrganic = {{{MarkShape::Stroke, 0, kTuftBase},
                                                  {MarkShape::Stroke, 0, kTuftLeft},
                                                  {MarkShape::Stroke, 0, kTuftMiddle},
                                                  {MarkShape::Stroke, 0, kTuftRight}}};

const std::array<MixMotif, 6> kMotifs = {{
    {SoilFamily::Gravel, {0, 0}, kGravel},
    {SoilFamily::Sand, {0.5, 0.5}, kSand},
    {SoilFamily::Silt, {0, 0.5}, kSilt},
    {SoilFamily::Clay, {0.5, 0}, kClay},
    {SoilFamily::Loam, {0.25, 0.25}, kLoam},
    {SoilFamily::Organic, {0.75, 0.75}, kOrganic},
}};

}  // namespace

const MixMotif* MotifOf(SoilFamily family) {
  for (const MixMotif& motif : kMotifs) {
    if (motif.family == family) return &motif;
  }
  return nullptr;
}

MixLattice LatticeOf(MixAmount amount) {
  return amount == MixAmount::Sparse ? MixLattice{32, 28} : MixLattice{20, 16};
}

}  // namespace koris
