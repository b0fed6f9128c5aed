// The drawing painted with GDI into a bitmap: the sample's layer boundaries on the rows their
// depths give (the rule the other window's painter is held to as well), a part painted on its
// own as it stands in the whole, and the far end of a drawing of millions of units.
#include "window/win32/drawing_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <variant>
#include <vector>

#include "drawing/drawing_run.h"
#include "drawing/sheet_form.h"
#include "support/machine.h"
#include "support/scratch.h"
#include "win32/gdi_bitmap.h"

namespace koris::test {
namespace {

// The sample's layers end at these depths (metres).
constexpr double kBoundaries[] = {1.20, 3.50, 6.80, 9.40};

LogDrawing SampleDrawing() {
  TestMachine machine;
  const std::filesystem::path examples = std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples";
  std::filesystem::copy(examples / "data", machine.dataFolder,
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(machine.OnC("WORK"));
  std::filesystem::copy_file(examples / "sample.jdf", machine.OnC("WORK/sample.jdf"));
  auto drawn = DrawLog(*machine.session, u"C:\\WORK\\sample.jdf");
  if (const auto* problem = std::get_if<RunProblem>(&drawn)) {
    ADD_FAILURE() << Utf8(problem->message);
    return {};
  }
  return std::get<LogDrawing>(std::move(drawn));
}

struct DarkRun {
  int first;
  int rows;
};

// The runs of dark pixels down column x, from row top to row bottom (not included).
std::vector<DarkRun> DarkRuns(const test::GdiBitmap& bitmap, int x, int top, int bottom) {
  std::vector<DarkRun> runs;
  for (int y = top; y < bottom; ++y) {
    if (!bitmap.Dark(x, y)) continue;
    if (!runs.empty() && runs.back().first + runs.back().rows == y) {
      ++runs.back().rows;
    } else {
      runs.push_back({y, 1});
    }
  }
  return runs;
}

TEST(DrawingPainterTest, LayerBoundariesLandOnOneLineOfPixelsAtTheirDepths) {
  const LogDrawing drawing = SampleDrawing();
  ASSERT_GT(drawing.unitsPerMetre, 0);
  // The drawing's rows of a depth, before the viewport's offset.
  const auto depthRow = [&](double metres, double scale) {
    return (drawing.depthTop + metres * drawing.unitsPerMetre) * scale;
  };
  struct Case {
    double scale;
    // The viewport's top, as the depth at its top edge, and its height in pixels.
    double topMetres;
    int height;
  };
  const Case cases[] = {
      {1, 0, 0},    // the whole drawing at full size
      {2, 3, 300},  // a part of it zoomed in, scrolled down to 3 m
      {0.5, 0, 0}, {0.25, 0, 0}, {1.5, 6, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " from " << c.topMetres << " m");
    const int top = c.topMetres == 0 ? 0 : static_cast<int>(depthRow(c.topMetres, c.scale));
    const int width = static_cast<int>(std::ceil(drawing.width * c.scale));
    const int height =
        c.height > 0 ? c.height : static_cast<int>(std::ceil(drawing.height * c.scale));
    test::GdiBitmap bitmap(width, height);
    PaintDrawing(bitmap.Dc(), drawing, {c.scale, 0, top, width, height});
    // Down the middle of the layer column, inside its outline at depth 0 and at the bottom.
    const int x = static_cast<int>(kSoilSheet.Of(ColumnKind::Log).Middle() * c.scale);
    const int from = std::max(0, static_cast<int>(depthRow(0, c.scale)) - top + 2);
    const int to = std::min(height, static_cast<int>(depthRow(10, c.scale)) - top - 2);
    std::vector<double> expected;
    for (const double depth : kBoundaries) {
      const double row = depthRow(depth, c.scale) - top;
      if (row > from + 1 && row < to - 1) expected.push_back(row);
    }
    const std::vector<DarkRun> runs = DarkRuns(bitmap, x, from, to);
    ASSERT_EQ(runs.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    // As thick as the line at this scale, about the row that holds the depth.
    const int thickness = std::max(1, static_cast<int>(std::lround(c.scale)));
    for (std::size_t i = 0; i < runs.size(); ++i) {
      SCOPED_TRACE(expected[i]);
      EXPECT_EQ(runs[i].rows, thickness);
      EXPECT_EQ(runs[i].first, static_cast<int>(std::floor(expected[i])) - thickness / 2);
    }
  }
}

TEST(DrawingPainterTest, APartPaintedAloneLooksAsInTheWhole) {
  const LogDrawing drawing = SampleDrawing();
  const double scale = 1.25;
  const int width = static_cast<int>(std::ceil(drawing.width * scale));
  const int height = static_cast<int>(std::ceil(drawing.height * scale));
  test::GdiBitmap whole(width, height);
  PaintDrawing(whole.Dc(), drawing, {scale, 0, 0, width, height});
  // Across the N value graph and the names, from the titles into the layers.
  const DrawingViewport part{scale, 90, 170, 500, 260};
  test::GdiBitmap alone(part.width, part.height);
  PaintDrawing(alone.Dc(), drawing, part);
  int differing = 0;
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      differing += alone.At(x, y) != whole.At(x + part.left, y + part.top) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(DrawingPainterTest, TheFarEndOfAVeryLongLogLandsWhereItsDepthSays) {
  // As tall as the longest drawing a log makes, seen at the largest zoom on a monitor of 200 %.
  LogDrawing drawing;
  drawing.width = 200;
  drawing.height = 4'000'000;
  const double bottom = drawing.height - 20;
  drawing.shapes.push_back(DrawnRect{{50, 0, 150, bottom}, Colour{0xF0, 0xE0, 0x90}, std::nullopt});
  drawing.shapes.push_back(DrawnPath{{{50, bottom}, {150, bottom}}, std::nullopt, {}, 1, false});
  // A slanted line from the top that ends below the bottom, through the part on view.
  drawing.shapes.push_back(DrawnPath{{{20, 0}, {30, bottom + 10}}, std::nullopt, {}, 1, false});
  const double scale = 8;
  const int top = static_cast<int>(bottom * scale) - 100;
  test::GdiBitmap bitmap(static_cast<int>(drawing.width * scale), 200);
  PaintDrawing(bitmap.Dc(), drawing, {scale, 0, top, static_cast<int>(drawing.width * scale), 200});
  const std::vector<DarkRun> runs = DarkRuns(bitmap, 100 * 8, 0, 200);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].first, 100 - 8 / 2);
  EXPECT_EQ(runs[0].rows, 8);
  const std::vector<DarkRun> slanted = DarkRuns(bitmap, 30 * 8, 0, 200);
  ASSERT_EQ(slanted.size(), 1u);
  EXPECT_EQ(slanted[0].first, 0);
  // To its end, ten units below the boundary, and no further than its pen's round cap.
  EXPECT_NEAR(slanted[0].rows, 100 + 10 * 8, 8 / 2);
}

}  // namespace
}  // namespace koris::test
