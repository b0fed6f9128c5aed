// The drawing laid out from what a check read: which layers the column shows, what the notes
// say, where N values stand, the soil families, and what a window on a long log must paint.
#include "drawing/log_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/soil_families.h"

namespace koris {
namespace {

RunReport CheckReport() {
  RunReport report = RunReport::Begun(u"C:\\LOG.jdf", {}, true);
  report.Output(OutputFileId::X1).state = OutputState::Written;
  return report;
}

std::vector<Text> TextsOf(const LogDrawing& drawing) {
  std::vector<Text> texts;
  for (const DrawnShape& shape : drawing.shapes) {
    if (const auto* text = std::get_if<DrawnText>(&shape)) texts.push_back(text->text);
  }
  return texts;
}

bool Shows(const LogDrawing& drawing, TextView text) {
  const std::vector<Text> texts = TextsOf(drawing);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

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
      {u"砂岩", SoilFamily::Rock},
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
  const double left = std::get<DrawnRect>(drawing.shapes[fills[0]]).box.left;
  int boundaries = 0;
  for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
    const auto* line = std::get_if<DrawnPath>(&drawing.shapes[i]);
    if (!line || line->points.size() != 2 || line->points[0].x != left) continue;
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
  EXPECT_GT(meeting.size(), 50u);
  EXPECT_LT(meeting.size(), 500u);
}

}  // namespace
}  // namespace koris
