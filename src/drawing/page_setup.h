#pragma once
// What a printed or PDF page is: its paper, which way round it stands and the scale of the sheet
// on it, and the few rules that turn a device's dots into the sheet's units and back, one home
// for the PDF and both windows' printers.
#include "drawing/sheet_form.h"

namespace koris {

enum class Paper { A4, A3 };
enum class Orientation { Portrait, Landscape };

struct PageSetup {
  int scale = 100;  // 1:scale; 50, 100 or 200
  Paper paper = Paper::A4;
  Orientation orientation = Orientation::Portrait;
};

// In the sheet's unit of a quarter millimetre.
struct PageSize {
  double width = 0;
  double height = 0;
};

// The paper stood the way the orientation says.
PageSize PageSizeOf(Paper paper, Orientation orientation);

// The scale both windows print at: a unit of the sheet is a pixel of their views at full size.
inline constexpr int kWindowPrintScale = 100;

// What both windows print on the paper their print dialog chose.
PageSetup WindowPrintSetup(Paper paper);

inline constexpr double kMillimetresPerInch = 25.4;

// The dots a unit of the sheet takes on a device of dotsPerInch (72 for a PDF's points).
constexpr double DotsPerUnit(double dotsPerInch) {
  return dotsPerInch / kMillimetresPerInch / kUnitsPerMillimetre;
}

// The millimetres dots take on a device of dotsPerInch.
constexpr double MillimetresOf(double dots, double dotsPerInch) {
  return dots * kMillimetresPerInch / dotsPerInch;
}

// Within this of a size, a paper is that size: printers round their sizes to their dots.
inline constexpr double kPaperSlackMillimetres = 3;

// The paper a printer's page of this size is, stood either way round: A3, or A4 for any other.
Paper PaperMeasured(double widthMillimetres, double heightMillimetres);

}  // namespace koris
