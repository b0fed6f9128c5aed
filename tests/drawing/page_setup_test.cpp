// What a page is: the paper a printer's measured page is, either way round and within the slack
// its dots round to; the paper stood on its side; and a device's dots and millimetres.
#include "drawing/page_setup.h"

#include <gtest/gtest.h>

namespace koris {
namespace {

TEST(PageSetupTest, APrintersPaperIsTheOneItsSizeMeasuresEitherWayRound) {
  struct Case {
    const char* name;
    double width;
    double height;
    Paper paper;
  };
  const Case cases[] = {
      {"A3", 297, 420, Paper::A3},
      {"A3 on its side", 420, 297, Paper::A3},
      {"A3 rounded down to the dots, within the slack", 294, 417, Paper::A3},
      {"A3 rounded up, within the slack", 300, 423, Paper::A3},
      {"beyond the slack across", 293.9, 420, Paper::A4},
      {"beyond the slack down", 297, 423.1, Paper::A4},
      {"A3's short side both ways", 297, 297, Paper::A4},
      {"A4", 210, 297, Paper::A4},
      {"A4 on its side", 297, 210, Paper::A4},
      {"Letter", 215.9, 279.4, Paper::A4},
      {"B4", 257, 364, Paper::A4},
      {"nothing measured", 0, 0, Paper::A4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PaperMeasured(c.width, c.height), c.paper);
  }
}

TEST(PageSetupTest, PagesAndDotsInTheSheetsUnits) {
  // A unit is a quarter millimetre.
  const PageSize a4 = PageSizeOf(Paper::A4, Orientation::Portrait);
  const PageSize a3Side = PageSizeOf(Paper::A3, Orientation::Landscape);
  EXPECT_EQ(a4.width, 840);
  EXPECT_EQ(a4.height, 1188);
  EXPECT_EQ(a3Side.width, 1680);
  EXPECT_EQ(a3Side.height, 1188);

  // A4's width in a PDF's points and in a 600 dpi printer's dots, and back in millimetres.
  EXPECT_NEAR(a4.width * DotsPerUnit(72), 595.28, 0.01);
  EXPECT_NEAR(a4.width * DotsPerUnit(600), 4960.63, 0.01);
  EXPECT_NEAR(MillimetresOf(4961, 600), 210.02, 0.01);
  EXPECT_DOUBLE_EQ(MillimetresOf(a4.width * DotsPerUnit(300), 300), 210);

  const PageSetup window = WindowPrintSetup(Paper::A3);
  EXPECT_EQ(window.scale, 100);
  EXPECT_EQ(window.paper, Paper::A3);
  EXPECT_EQ(window.orientation, Orientation::Portrait);
}

}  // namespace
}  // namespace koris
