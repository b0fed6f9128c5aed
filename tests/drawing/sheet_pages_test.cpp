// The sheet on pages: how many each scale and paper take, what every page repeats, where a
// boundary lands on its page, and a very long log taking work in proportion to its pages.
#include "drawing/sheet_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "drawing/drawing_probes.h"
#include "drawing/log_layout.h"
#include "drawing/sheet_form.h"

namespace koris {
namespace {

using test::CheckReport;
using test::LayOutPages;
using test::Shows;

Text NumberText(double value) {
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

// Layers of sand, each a metre, down to depth metres.
LogReading LayersDownTo(int depth) {
  LogReading reading;
  for (int metre = 1; metre <= depth; ++metre) {
    reading.layers.push_back({NumberText(metre), u"砂", u"2100"});
  }
  return reading;
}

// The heights of the lines straight across the log column.
std::vector<double> Boundaries(const LogDrawing& page) {
  std::vector<double> rows;
  for (const DrawnShape& shape : page.shapes) {
    const auto* line = std::get_if<DrawnPath>(&shape);
    if (line && line->points.size() == 2 && line->points[0].y == line->points[1].y &&
        line->points[0].x <= kSoilSheet.Of(ColumnKind::Log).left &&
        line->points[1].x >= kSoilSheet.Of(ColumnKind::Log).right) {
      rows.push_back(line->points[0].y);
    }
  }
  return rows;
}

TEST(SheetPagesTest, EachScaleAndPaperTakesItsPages) {
  struct Case {
    int depth;
    int scale;
    Paper paper;
    std::size_t pages;
    Orientation orientation = Orientation::Portrait;
  };
  // An A4 page holds 21 m at 1:100 under its title block, an A3 page 33 m; A3 on its side is as
  // tall as A4.
  const Case cases[] = {
      {15, 100, Paper::A4, 1},
      {15, 50, Paper::A4, 2},
      {15, 200, Paper::A4, 1},
      {15, 50, Paper::A3, 1},
      {120, 100, Paper::A4, 6},
      {120, 50, Paper::A4, 12},
      {120, 200, Paper::A4, 3},
      {120, 100, Paper::A3, 4},
      {120, 50, Paper::A3, 8},
      {120, 200, Paper::A3, 2},
      {21, 100, Paper::A4, 1},
      {22, 100, Paper::A4, 2},
      {120, 100, Paper::A3, 6, Orientation::Landscape},
      {120, 100, Paper::A4, 10, Orientation::Landscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.depth << " m at 1:" << c.scale << " on "
                 << (c.paper == Paper::A4 ? "A4" : "A3")
                 << (c.orientation == Orientation::Landscape ? " landscape" : ""));
    const std::vector<LogDrawing> pages =
        LayOutPages(LayersDownTo(c.depth), CheckReport(), {c.scale, c.paper, c.orientation});
    EXPECT_EQ(pages.size(), c.pages);
    const PageSize size = PageSizeOf(c.paper, c.orientation);
    for (const LogDrawing& page : pages) {
      EXPECT_EQ(page.width, size.width);
      EXPECT_EQ(page.height, size.height);
    }
  }
}

TEST(SheetPagesTest, EveryPageRepeatsTheTitleAndHeadingsAndSaysWhichItIs) {
  const std::vector<LogDrawing> pages =
      LayOutPages(LayersDownTo(60), CheckReport(), {100, Paper::A4});
  ASSERT_EQ(pages.size(), 3u);
  const PageSize a4 = PageSizeOf(Paper::A4, Orientation::Portrait);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    const LogDrawing& page = pages[i];
    EXPECT_EQ(page.width, a4.width);
    EXPECT_EQ(page.height, a4.height);
    EXPECT_TRUE(Shows(page, u"ボーリング柱状図"));
    EXPECT_TRUE(Shows(page, u"標準貫入試験"));
    const std::string number = std::to_string(i + 1) + " / 3";
    EXPECT_TRUE(Shows(page, Text(number.begin(), number.end())));
    for (const DrawnShape& shape : page.shapes) {
      const Box box = BoundsOf(shape);
      EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= page.width &&
                  box.bottom <= page.height);
    }
  }
}

// A boundary at depth d stands at depthTop + d * unitsPerMetre of the page that holds it, and
// each page's table is closed at its bottom.
TEST(SheetPagesTest, EachBoundaryLandsOnItsPageAtItsDepth) {
  LogReading reading;
  reading.layers = {
      {u"1.20", u"盛土", u"5010"}, {u"9.40", u"礫混じり砂", u"2003"}, {u"15.00", u"粘土", u"1100"}};
  const std::vector<LogDrawing> pages = LayOutPages(reading, CheckReport(), {50, Paper::A4});
  ASSERT_EQ(pages.size(), 2u);
  std::vector<double> depths;
  for (const LogDrawing& page : pages) {
    for (const double y : Boundaries(page)) {
      depths.push_back(std::round((y - page.depthTop) / page.unitsPerMetre * 100) / 100);
    }
  }
  EXPECT_EQ(depths, (std::vector<double>{1.2, 9.4, 15}));
  EXPECT_EQ(pages[0].unitsPerMetre, 80);
}

// 20,000 layers: every shape of the continuous sheet lands on a page, cut where it crosses
// pages, so the pages hold little more than the sheet did.
TEST(SheetPagesTest, AVeryLongLogTakesWorkInProportionToItsPages) {
  LogReading reading;
  for (int i = 1; i <= 20000; ++i) reading.layers.push_back({NumberText(i * 0.25), u"砂", u"2100"});
  const std::size_t sheetShapes = LayOutLog(reading, CheckReport()).shapes.size();
  const std::vector<LogDrawing> pages = LayOutPages(reading, CheckReport(), {100, Paper::A4});
  EXPECT_EQ(pages.size(), 239u);
  std::size_t shapes = 0;
  for (const LogDrawing& page : pages) shapes += page.shapes.size();
  EXPECT_GT(shapes, sheetShapes);
  EXPECT_LT(shapes, sheetShapes + pages.size() * 250);
}

// The N line on pages, for tests in depth order and out of it: every point a page shows is
// reached by the line on that page.
TEST(SheetPagesTest, TheNLineReachesEveryPointOnItsPage) {
  for (const bool downward : {true, false}) {
    SCOPED_TRACE(downward ? "in depth order" : "out of order");
    LogReading reading = LayersDownTo(60);
    for (int metre = 1; metre < 60; ++metre) {
      const int at = downward ? metre : (metre % 2 ? metre : 60 - metre);
      reading.nValues.push_back({NumberText(at + 0.15), NumberText(metre % 50)});
    }
    std::size_t points = 0;
    for (const LogDrawing& page : LayOutPages(reading, CheckReport(), {100, Paper::A4})) {
      std::vector<Point> line;
      for (const DrawnShape& shape : page.shapes) {
        const auto* path = std::get_if<DrawnPath>(&shape);
        if (path && !path->closed && path->strokeWidth == 1 &&
            path->points[0].x > kSoilSheet.Of(ColumnKind::NGraph).left) {
          line.insert(line.end(), path->points.begin(), path->points.end());
        }
      }
      for (const DrawnShape& shape : page.shapes) {
        const auto* circle = std::get_if<DrawnCircle>(&shape);
        if (!circle || circle->centre.x < kSoilSheet.Of(ColumnKind::NGraph).left) continue;
        ++points;
        EXPECT_TRUE(std::any_of(line.begin(), line.end(), [&](const Point& p) {
          return std::abs(p.x - circle->centre.x) < 0.01 && std::abs(p.y - circle->centre.y) < 0.01;
        })) << circle->centre.y;
      }
    }
    EXPECT_EQ(points, 59u);
  }
}

// Thousands of readings crowded into a few metres: a mark where the same mark stands is drawn
// once, every level keeps its label, pushed down onto pages of their own past the deepest
// metre, and no page takes more than its share of them.
TEST(SheetPagesTest, ReadingsCrowdedIntoAFewMetresKeepEachPageSmall) {
  LogReading reading = LayersDownTo(200);
  std::set<Text> levels;
  for (int i = 0; i < 4000; ++i) {
    const Text depth = NumberText(1 + (i % 300) / 100.0);
    levels.insert(depth);
    reading.waterLevels.push_back({depth, {u"2026", u"4", u"1"}});
  }
  for (int i = 0; i < 1000; ++i) reading.nValues.push_back({u"5.15", u"12"});
  const std::vector<LogDrawing> pages = LayOutPages(reading, CheckReport(), {100, Paper::A4});
  std::size_t marks = 0;
  std::size_t labels = 0;
  std::size_t points = 0;
  std::size_t values = 0;
  for (const LogDrawing& page : pages) {
    EXPECT_LT(page.shapes.size(), 2500u);
    for (const DrawnShape& shape : page.shapes) {
      const auto* path = std::get_if<DrawnPath>(&shape);
      const auto* text = std::get_if<DrawnText>(&shape);
      marks += path && path->closed && path->fill &&
               BoundsOf(shape).left > kSoilSheet.Of(ColumnKind::Water).left;
      const double left = BoundsOf(shape).left;
      labels += text && left > kSoilSheet.Of(ColumnKind::Water).left && levels.count(text->text);
      points += std::holds_alternative<DrawnCircle>(shape) &&
                left > kSoilSheet.Of(ColumnKind::NGraph).left;
      values += text && left > kSoilSheet.Of(ColumnKind::NGraph).left && text->text == u"12";
    }
  }
  EXPECT_EQ(marks, 300u);
  EXPECT_EQ(labels, 4000u);
  EXPECT_EQ(points, 1u);
  EXPECT_EQ(values, 1u);
}

}  // namespace
}  // namespace koris
