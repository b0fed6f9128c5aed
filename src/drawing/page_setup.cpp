/*
 * Turns a paper and an orientation into the sheet's units, and tells A3 from a page's measured
 * millimetres.
 */
#include "drawing/page_setup.h"

#include <cmath>

namespace koris {
namespace {

bool Near(double millimetres, double expected) {
  return std::abs(millimetres - expected) <= kPaperSlackMillimetres;
}

}  // namespace

PageSize PageSizeOf(Paper paper, Orientation orientation) {
  // A3 stands 297 by 420 mm and A4 210 by 297 mm when portrait.
  const PageSize portrait = paper == Paper::A3
                                ? PageSize{297 * kUnitsPerMillimetre, 420 * kUnitsPerMillimetre}
                                : PageSize{210 * kUnitsPerMillimetre, 297 * kUnitsPerMillimetre};
  // Landscape swaps width and height.
  return orientation == Orientation::Portrait ? portrait
                                              : PageSize{portrait.height, portrait.width};
}

PageSetup WindowPrintSetup(Paper paper) {
  return {kWindowPrintScale, paper, Orientation::Portrait};
}

Paper PaperMeasured(double widthMillimetres, double heightMillimetres) {
  const PageSize a3 = PageSizeOf(Paper::A3, Orientation::Portrait);
  const double shortSide = a3.width / kUnitsPerMillimetre;
  const double longSide = a3.height / kUnitsPerMillimetre;
  // Either way round counts: 296 by 421 is A3, each side within 3 mm, while 297 by 300 falls to
  // A4.
  const bool isA3 = (Near(widthMillimetres, shortSide) && Near(heightMillimetres, longSide)) ||
                    (Near(widthMillimetres, longSide) && Near(heightMillimetres, shortSide));
  return isA3 ? Paper::A3 : Paper::A4;
}

}  // namespace koris
