#pragma once
// Where the columns of the boring log sheet stand across it, in the sheet's unit of a quarter
// millimetre: A4's width holds them all, in the order engineers read them.
#include <algorithm>
#include <array>
#include <cstddef>

namespace koris {

// A unit of the sheet is a quarter of a millimetre on paper (and a pixel at full size on screen).
inline constexpr double kUnitsPerMillimetre = 4;
inline constexpr double kSheetWidth = 210 * kUnitsPerMillimetre;
inline constexpr double kSheetMargin = 32;

struct SheetColumn {
  double left = 0;
  double right = 0;
  constexpr double Middle() const { return (left + right) / 2; }
  constexpr double Width() const { return right - left; }
};

inline constexpr SheetColumn kScaleColumn{32, 64};
inline constexpr SheetColumn kElevationColumn{64, 104};
inline constexpr SheetColumn kThicknessColumn{104, 140};
inline constexpr SheetColumn kDepthColumn{140, 180};
inline constexpr SheetColumn kLogColumn{180, 236};  // 柱状図
inline constexpr SheetColumn kSoilColumn{236, 320};
inline constexpr SheetColumn kColourColumn{320, 360};
inline constexpr SheetColumn kRemarksColumn{360, 472};
inline constexpr SheetColumn kWaterColumn{472, 536};
// Within it, a level's mark (a line with a triangle standing on it, pointing down at the level)
// and its depth right of the mark; its date, below, takes the column's width.
inline constexpr SheetColumn kWaterMark{kWaterColumn.left + 2, kWaterColumn.left + 16};
inline constexpr SheetColumn kWaterTriangle{kWaterColumn.left + 4, kWaterColumn.left + 14};
inline constexpr SheetColumn kWaterDepthColumn{kWaterMark.right, kWaterColumn.right};
// The standard penetration test: its depth, the blows of each 10 cm, blows/penetration and the
// N graph.
inline constexpr SheetColumn kTestDepthColumn{536, 572};
inline constexpr SheetColumn kBlowColumns[3] = {{572, 596}, {596, 620}, {620, 644}};
inline constexpr SheetColumn kBlowsPerColumn{644, 688};
inline constexpr SheetColumn kNGraphColumn{688, 808};

// The lines between the columns, from the headings down: those across the whole sheet's height,
// those below the test's heading band, and the thin ones between the blows of each 10 cm.
inline constexpr double kColumnLines[] = {
    kElevationColumn.left, kThicknessColumn.left, kDepthColumn.left,
    kLogColumn.left,       kSoilColumn.left,      kColourColumn.left,
    kRemarksColumn.left,   kWaterColumn.left,     kTestDepthColumn.left};
inline constexpr double kTestLines[] = {kBlowColumns[0].left, kBlowsPerColumn.left,
                                        kNGraphColumn.left};
inline constexpr double kBlowLines[] = {kBlowColumns[1].left, kBlowColumns[2].left};

// The N graph's axis runs from 0 to 50; a value beyond it stands at its edge.
inline constexpr double kNAxisEnd = 50;
constexpr double NGraphX(double n) {
  constexpr double kInset = 6;
  return kNGraphColumn.left + kInset +
         std::clamp(n, 0.0, kNAxisEnd) * (kNGraphColumn.Width() - 2 * kInset) / kNAxisEnd;
}

// The axis's ticks, each ten blows from 0 to its end: the graph's lines down the body and their
// numbers in the headings.
inline constexpr int kNTickStep = 10;
inline constexpr auto kNAxisTicks = [] {
  std::array<int, static_cast<std::size_t>(kNAxisEnd / kNTickStep) + 1> ticks{};
  for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i] = static_cast<int>(i) * kNTickStep;
  return ticks;
}();

}  // namespace koris
