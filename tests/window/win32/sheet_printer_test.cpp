// A page of the sample's sheet painted as the printer gets it, into a bitmap of an A4 page's dots:
// the layer boundaries on the rows their depths give in millimetres, within a pixel, at the
// printer's resolution and with its printable area's offset; and the page is not blank.
#include "window/win32/sheet_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <variant>
#include <vector>

#include "drawing/drawing_run.h"
#include "drawing/sheet_form.h"
#include "support/machine.h"
#include "win32/gdi_bitmap.h"

namespace koris::test {
namespace {

// The sample's sheet at 1:100 on A4: one page.
LogDrawing SamplePage() {
  TestMachine machine;
  const std::filesystem::path examples = std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples";
  std::filesystem::copy(examples / "data", machine.dataFolder,
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(examples / "sample.jdf", machine.OnC("sample.jdf"));
  auto laidOut = DrawLogSheet(*machine.session, u"C:\\sample.jdf", {100, Paper::A4});
  if (const auto* problem = std::get_if<RunProblem>(&laidOut)) {
    ADD_FAILURE() << Utf8(problem->message);
    return {};
  }
  const PagedSheet& sheet = std::get<PagedSheet>(laidOut);
  EXPECT_EQ(sheet.Count(), 1u);
  return sheet.Page(0);
}

// The middle rows of the runs of black pixels down column x, from row top to row bottom.
std::vector<double> BlackRunMiddles(const test::GdiBitmap& area, int x, int top, int bottom) {
  std::vector<double> middles;
  int first = -1;
  for (int y = top; y <= bottom; ++y) {
    const bool black = y < bottom && area.Dark(x, y);
    if (black && first < 0) first = y;
    if (!black && first >= 0) {
      middles.push_back((first + y - 1) / 2.0);
      first = -1;
    }
  }
  return middles;
}

TEST(SheetPrinterTest, APagesLayerBoundariesLandOnTheRowsOfTheirMillimetres) {
  const LogDrawing page = SamplePage();
  ASSERT_GT(page.unitsPerMetre, 0);
  struct Case {
    int dpiX;
    int dpiY;
    // The printable area's corner on the paper, in dots.
    int offsetX;
    int offsetY;
  };
  for (const Case& c : {Case{96, 96, 0, 0}, Case{150, 150, 0, 0}, Case{150, 150, 24, 35},
                        Case{300, 300, 50, 50}, Case{150, 300, 24, 50}, Case{300, 150, 50, 24}}) {
    SCOPED_TRACE(testing::Message()
                 << c.dpiX << "x" << c.dpiY << " dpi, offset " << c.offsetX << ", " << c.offsetY);
    const double dotsX = c.dpiX / 25.4 / kUnitsPerMillimetre;
    const double dotsY = c.dpiY / 25.4 / kUnitsPerMillimetre;
    const PrinterPage device{c.dpiX,
                             c.dpiY,
                             c.offsetX,
                             c.offsetY,
                             static_cast<int>(210 / 25.4 * c.dpiX) - 2 * c.offsetX,
                             static_cast<int>(297 / 25.4 * c.dpiY) - 2 * c.offsetY};
    test::GdiBitmap area(device.width, device.height);
    PaintPage(area.Dc(), page, device);

    const auto row = [&](double metres) {
      return (page.depthTop + metres * page.unitsPerMetre) * dotsY - c.offsetY;
    };
    const int x = static_cast<int>(kSoilSheet.Of(ColumnKind::Log).Middle() * dotsX) - c.offsetX;
    const std::vector<double> found =
        BlackRunMiddles(area, x, static_cast<int>(row(0)) + 3, static_cast<int>(row(10)) - 3);
    const std::vector<double> expected = {row(1.2), row(3.5), row(6.8), row(9.4)};
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i], expected[i], 1) << i;
    }
    // The sheet's right edge where its millimetres put it across the page.
    const int across = static_cast<int>(row(0.5));
    int right = device.width - 1;
    while (right > 0 && !area.Dark(right, across)) --right;
    EXPECT_NEAR(right, kSoilSheet.Right() * dotsX - c.offsetX, 2);

    // The paper white where the page is, and something printed across it.
    int grey = 0;
    int black = 0;
    for (int y = 0; y < device.height; y += 4) {
      for (int px = 0; px < device.width; px += 4) {
        grey += area.At(px, y) == 0x808080 ? 1 : 0;
        black += area.Dark(px, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(grey, 0);
    EXPECT_GT(black, device.width * device.height / 16 / 200);
  }
}

}  // namespace
}  // namespace koris::test
