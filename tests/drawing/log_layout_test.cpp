// The drawing laid out from what a check read: which layers the column shows, what the notes
// say, where N values stand, the soil families, and what a window on a long log must paint.
#include "drawing/log_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "drawing/drawing_probes.h"
#include "drawing/sheet_form.h"
#include "drawing/soil_families.h"
#include "drawing/soil_patterns.h"

namespace koris {
namespace {

using test::CheckReport;
using test::Shows;

// The layers of the column, as the depths they span: filled rectangles without outline.
std::vector<std::pair<double, double>> ColumnLayers(const LogDrawing& drawing) {
  std::vector<std::pair<double, double>> layers;
  for (const DrawnShape& shape : drawing.shapes) {
    const auto* rect = std::get_if<DrawnRect>(&shape);
    if (!rect || !rect->fill || rect->stroke) continue;
    layers.emplace_back((rect->box.top - drawing.depthTop) / drawing.unitsPerMetre,
                        (rect->box.bottom - drawing.depthTop) / drawing.unitsPerMetre);
  }
  return layers;
}

// The texts whose anchor stands in column, top to bottom.
std::vector<DrawnText> TextsIn(const LogDrawing& drawing, const SheetColumn& column) {
  std::vector<DrawnText> texts;
  for (const DrawnShape& shape : drawing.shapes) {
    const auto* text = std::get_if<DrawnText>(&shape);
    if (text && text->at.x > column.left && text->at.x < column.right &&
        text->at.y > drawing.depthTop) {
      texts.push_back(*text);
    }
  }
  std::stable_sort(texts.begin(), texts.end(),
                   [](const DrawnText& a, const DrawnText& b) { return a.at.y < b.at.y; });
  return texts;
}

std::vector<Text> Written(const std::vector<DrawnText>& texts) {
  std::vector<Text> written;
  for (const DrawnText& text : texts) written.push_back(text.text);
  return written;
}

std::vector<Point> NPoints(const LogDrawing& drawing) {
  std::vector<Point> points;
  for (const DrawnShape& shape : drawing.shapes) {
    if (const auto* circle = std::get_if<DrawnCircle>(&shape)) points.push_back(circle->centre);
  }
  return points;
}

TEST(LogLayoutTest, ALayerWhoseDepthIsNoNumberOrAboveTheOneBeforeIsLeftOutAndNamed) {
  LogReading reading;
  reading.layers = {{u"1.00", u"砂", u"2100"},       {u"abc", u"粘土", u"1100"},
                    {u"0.50", u"礫", u"3000"},       {u"2.50", u"シルト", u"1200"},
                    {u"１．５０e9", u"岩", u"9000"}, {u"3.00", u"盛土", u"5010"}};
  const LogDrawing drawing = LayOutLog(reading, CheckReport());

  using Span = std::pair<double, double>;
  EXPECT_EQ(ColumnLayers(drawing), (std::vector<Span>{{0, 1}, {1, 2.5}, {2.5, 3}}));
  EXPECT_TRUE(Shows(drawing, u"土層 2「粘土」の深度「abc」は数値でないため、描いていません。"));
  EXPECT_TRUE(Shows(
      drawing, u"土層 3「礫」の深度 0.50 は上の土層の深度 1.00 より浅いため、描いていません。"));
  EXPECT_TRUE(Shows(drawing, u"土層 5「岩」の深度 １．５０e9 は深すぎるため、描いていません。"));
  EXPECT_TRUE(Shows(drawing, u"コード 1200"));
  // The scale reaches the deepest depth, rounded up to a whole metre.
  EXPECT_EQ(drawing.height, drawing.depthTop + 3 * drawing.unitsPerMetre + 16);
}

TEST(LogLayoutTest, ALogWithoutLayersDrawsTheOtherColumnsAndSaysSo) {
  LogReading reading;
  reading.nValues = {
      {u"1.15", u"8"}, {u"2.15", u"75"}, {u"3.15", u""}, {u"x", u"5"}, {u"4.15", u"0"}};
  reading.waterLevels = {{u"1.40", {u" 1998", u" 5", u"12"}}};
  reading.remarks = {{u"0.00", u"一行目\\二行目"}};
  RunReport report = CheckReport();
  report.Output(OutputFileId::X1).state = OutputState::SectionMissing;
  const LogDrawing drawing = LayOutLog(reading, report);

  EXPECT_TRUE(ColumnLayers(drawing).empty());
  EXPECT_TRUE(Shows(drawing, u"土層 ($A) がないため、柱状図の土層は描いていません。"));
  // A value past the axis stands at its end with its number; one the run leaves blank, or at a
  // depth that is no number, is not drawn.
  const std::vector<Point> points = NPoints(drawing);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_LT(points[0].x, points[1].x);
  EXPECT_LT(points[2].x, points[0].x);
  EXPECT_TRUE(Shows(drawing, u"75"));
  EXPECT_TRUE(Shows(drawing, u"1998年5月12日"));
  EXPECT_TRUE(Shows(drawing, u"一行目"));
  EXPECT_TRUE(Shows(drawing, u"二行目"));
}

// 標高 is the ground elevation less each boundary's depth, when header line 13 is a number;
// 層厚 and 深度 are written at each boundary.
TEST(LogLayoutTest, EachBoundaryHasItsElevationThicknessAndDepth) {
  LogReading reading;
  reading.layers = {{u"1.20", u"砂", u"2100"}, {u"3.50", u"粘土", u"1100"}};
  for (const auto& [ground, elevations] :
       std::vector<std::pair<Text, std::vector<Text>>>{{u"12.50", {u"11.30", u"9.00"}},
                                                       {u"1.00", {u"-0.20", u"-2.50"}},
                                                       {u"", {}},
                                                       {u"不明", {}}}) {
    reading.header.groundElevation = ground;
    const LogDrawing drawing = LayOutLog(reading, CheckReport());
    EXPECT_EQ(Written(TextsIn(drawing, kSoilSheet.Of(ColumnKind::Elevation))), elevations);
    EXPECT_EQ(Written(TextsIn(drawing, kSoilSheet.Of(ColumnKind::Thickness))),
              (std::vector<Text>{u"1.20", u"2.30"}));
    EXPECT_EQ(Written(TextsIn(drawing, kSoilSheet.Of(ColumnKind::Depth))),
              (std::vector<Text>{u"1.20", u"3.50"}));
  }
}

// The sheet's shape is fixed: a log with nothing in it still has every heading and title label.
TEST(LogLayoutTest, AnEmptyLogKeepsEveryHeadingAndTitleLabel) {
  const LogDrawing drawing = LayOutLog(LogReading(), CheckReport());
  for (const TextView heading : {u"標尺",      u"標高",         u"層厚",
                                 u"深度",      u"柱状図",       u"土質区分",
                                 u"色調",      u"記事",         u"孔内水位",
                                 u"/測定月日", u"標準貫入試験", u"0-10",
                                 u"10-20",     u"20-30",        u"/貫入量",
                                 u"N値",       u"調査名",       u"ボーリング名",
                                 u"孔口標高",  u"総掘進長",     u"ボーリング責任者",
                                 u"材料の",    u"工学的",       u"稠度",
                                 u"試料採取",  u"室内試験",     u"原位置試験",
                                 u"削孔",      u"月日",         u"調査会社",
                                 u"主任技師",  u"経度",         u"緯度",
                                 u"測地系"}) {
    EXPECT_TRUE(Shows(drawing, heading)) << std::string(heading.begin(), heading.end()).size();
  }
}

// Each test writes its depth, the blows of each 10 cm and blows/penetration on its row, and its
// N value beside its point.
TEST(LogLayoutTest, EachTestWritesItsReadingsAndItsNValue) {
  LogReading reading;
  reading.nValues = {{u"1.15", u"3"}, {u"7.15", u"100"}};
  reading.blows = {{u"3", {u"1", u"1", u"1"}}, {u"50/15", {u"10", u"20", u"20/5"}}};
  const LogDrawing drawing = LayOutLog(reading, CheckReport());
  EXPECT_EQ(Written(TextsIn(drawing, kSoilSheet.Of(ColumnKind::TestDepth))),
            (std::vector<Text>{u"1.15", u"7.15"}));
  EXPECT_EQ(Written(TextsIn(drawing, BlowPart(kSoilSheet.Of(ColumnKind::Blows), 2))),
            (std::vector<Text>{u"1", u"20/5"}));
  EXPECT_EQ(Written(TextsIn(drawing, kSoilSheet.Of(ColumnKind::BlowsPer))),
            (std::vector<Text>{u"3/30", u"50/15"}));
  EXPECT_EQ(Written(TextsIn(drawing, kSoilSheet.Of(ColumnKind::NGraph))),
            (std::vector<Text>{u"3", u"100"}));
}

// Remarks that crowd move down, joined to their depths by leader lines; none covers another and
// each stays within its column.
TEST(LogLayoutTest, CrowdedRemarksMoveDownWithoutOverlapping) {
  LogReading reading;
  reading.layers = {{u"3.00", u"砂", u"021"}};
  reading.remarks = {{u"1.00", u"とても長い記事が一行に収まらず折り返される例です"},
                     {u"1.05", u"一行目\\二行目"},
                     {u"1.10", u"短い"}};
  const LogDrawing drawing = LayOutLog(reading, CheckReport());
  const std::vector<DrawnText> lines = TextsIn(drawing, kSoilSheet.Of(ColumnKind::Remarks));
  ASSERT_GT(lines.size(), 4u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Box box = BoundsOf(lines[i]);
    EXPECT_GE(box.left, kSoilSheet.Of(ColumnKind::Remarks).left);
    EXPECT_LE(box.right, kSoilSheet.Of(ColumnKind::Remarks).right);
    if (i > 0) {
      EXPECT_LE(BoundsOf(lines[i - 1]).bottom, box.top + lines[i].size / 4);
    }
  }
  EXPECT_EQ(lines.back().text, u"短い");
  int leaders = 0;
  for (const DrawnShape& shape : drawing.shapes) {
    const auto* path = std::get_if<DrawnPath>(&shape);
    if (path && path->points.size() == 3 &&
        path->points[0].x == kSoilSheet.Of(ColumnKind::Remarks).left)
      ++leaders;
  }
  EXPECT_EQ(leaders, 2);
}

TEST(LogLayoutTest, ANameTheRunWouldRegisterIsMarkedSo) {
  LogReading reading;
  reading.layers = {{u"1.00", u"新しい土", u"2003"}};
  RunReport report = CheckReport();
  report.registered = {{u"新しい土", u"2003", NameSource::NewCode}};
  EXPECT_TRUE(Shows(LayOutLog(reading, report), u"新規登録 2003"));
}

TEST(LogLayoutTest, TheMainSoilOfANameIsTheLastOneItNames) {
  const std::pair<Text, SoilFamily> cases[] = {
      {u"礫混じり砂", SoilFamily::Sand},
      {u"砂礫", SoilFamily::Gravel},
      {u"砂質シルト", SoilFamily::Silt},
      {u"シルト質粘土", SoilFamily::Clay},
      {u"砂岩", SoilFamily::Sandstone},
      {u"岩盤", SoilFamily::Rock},
      {u"関東ローム", SoilFamily::Loam},
      {u"腐植土", SoilFamily::Organic},
      {u"盛土", SoilFamily::Fill},
      {u"玉石混じり砂礫", SoilFamily::Gravel},
      {u"不明", SoilFamily::Plain},
      {u"", SoilFamily::Plain},
  };
  for (const auto& [name, family] : cases) {
    EXPECT_EQ(SoilFamilyOf(name).family, family) << std::string(name.begin(), name.end()).size();
  }
}

// Each family's pattern is its own, and lies whole within the layer it fills.
TEST(LogLayoutTest, EachSoilFamilyHasItsOwnPatternInsideItsLayer) {
  const Box layer{180, 103.5, 236, 187.25};
  std::vector<std::size_t> counts;
  for (const SoilFamilyEntry& family : SoilFamilies()) {
    std::vector<DrawnShape> marks;
    AddPattern(family.family, {}, layer, marks);
    if (family.family == SoilFamily::Plain) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    const std::string name(family.name, family.name + 1);
    EXPECT_GT(marks.size(), 10u) << name;
    for (const DrawnShape& mark : marks) {
      const Box box = BoundsOf(mark);
      EXPECT_TRUE(box.left >= layer.left && box.right <= layer.right && box.top >= layer.top &&
                  box.bottom <= layer.bottom);
    }
    const SoilPattern& pattern = PatternOf(family.family);
    for (const SoilFamilyEntry& other : SoilFamilies()) {
      if (&other == &family) break;
      const SoilPattern& seen = PatternOf(other.family);
      EXPECT_FALSE(seen.width == pattern.width && seen.height == pattern.height &&
                   seen.marks.size() == pattern.marks.size() &&
                   seen.marks[0].shape == pattern.marks[0].shape)
          << name;
    }
  }
}

// A page of a tall layer asks its pattern for the heights it shows: it gets every mark of the
// whole layer that reaches them, and not the rest of the layer's.
TEST(LogLayoutTest, APatternAskedForSomeHeightsHasEveryMarkThatReachesThem) {
  const Box layer{180, 0, 236, 4000};
  const std::pair<double, double> heights[] = {
      {1000, 1300}, {1003.7, 1297.1}, {0, 5}, {3990, 4100}};
  for (const SoilFamilyEntry& family : SoilFamilies()) {
    std::vector<DrawnShape> whole;
    AddPattern(family.family, {}, layer, whole);
    for (const auto& [top, bottom] : heights) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(family.family) << " " << top << "-" << bottom);
      std::vector<DrawnShape> part;
      AddPattern(family.family, {}, layer, part, {top, bottom});
      std::set<std::pair<double, double>> given;
      for (const DrawnShape& mark : part) {
        given.insert({BoundsOf(mark).left, BoundsOf(mark).top});
      }
      for (const DrawnShape& mark : whole) {
        const Box box = BoundsOf(mark);
        if (box.bottom >= top && box.top <= bottom) {
          EXPECT_TRUE(given.count({box.left, box.top}));
        }
      }
      EXPECT_LE(part.size(), whole.size() / 10);
    }
  }
}

// A layer's fill starts on the boundary above it: painted later, it would cover half the line.
TEST(LogLayoutTest, EachLayerBoundaryIsPaintedOverTheFillsItTouches) {
  LogReading reading;
  reading.layers = {
      {u"1.00", u"砂", u"2100"}, {u"2.00", u"粘土", u"1100"}, {u"3.00", u"礫", u"3000"}};
  const LogDrawing drawing = LayOutLog(reading, CheckReport());
  std::vector<std::size_t> fills;
  for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
    const auto* rect = std::get_if<DrawnRect>(&drawing.shapes[i]);
    if (rect && rect->fill && !rect->stroke) fills.push_back(i);
  }
  ASSERT_EQ(fills.size(), 3u);
  const Box& column = std::get<DrawnRect>(drawing.shapes[fills[0]]).box;
  int boundaries = 0;
  for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
    // A boundary: a line straight across the column.
    const auto* line = std::get_if<DrawnPath>(&drawing.shapes[i]);
    if (!line || line->points.size() != 2 || line->points[0].y != line->points[1].y ||
        line->points[0].x > column.left || line->points[1].x < column.right)
      continue;
    const double y = line->points[0].y;
    ++boundaries;
    for (const std::size_t fill : fills) {
      const Box& box = std::get<DrawnRect>(drawing.shapes[fill]).box;
      if (box.top <= y && y <= box.bottom) {
        EXPECT_LT(fill, i) << y;
      }
    }
  }
  EXPECT_EQ(boundaries, 3);
}

TEST(LogLayoutTest, AWindowOnALongLogMeetsOnlyTheShapesOnView) {
  LogReading reading;
  for (int i = 1; i <= 20000; ++i) {
    const std::string depth = std::to_string(i * 0.25);
    reading.layers.push_back({Text(depth.begin(), depth.end()), u"砂", u"2100"});
  }
  const LogDrawing drawing = LayOutLog(reading, CheckReport());
  ASSERT_GT(drawing.shapes.size(), 40000u);
  const double top = drawing.depthTop + 2500 * drawing.unitsPerMetre;
  const std::vector<const DrawnShape*> meeting =
      ShapesMeeting(drawing, {0, top, drawing.width, top + 800});
  // 20 m of the sheet: their layers' texts, boundaries and pattern marks, and no more.
  EXPECT_GT(meeting.size(), 50u);
  EXPECT_LT(meeting.size(), drawing.shapes.size() / 100);
}

}  // namespace
}  // namespace koris
