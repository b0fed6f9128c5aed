// How deep the sheet draws: the log's end, and the notes that name a reading below it.
#include "drawing/depth_limit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/drawing_probes.h"
#include "drawing/log_layout.h"

namespace koris {
namespace {

TEST(DepthLimitTest, TheEndIsTheTotalDepthOrTheDeepestLayerWhereDeeper) {
  struct Case {
    const char* name;
    TextView total;
    std::optional<LogEnd> layer;
    std::optional<double> end;
  };
  const Case cases[] = {
      {"total depth", u" 7.00", LogEnd{5, u"5.00"}, 7},
      {"a deeper layer", u"7.00", LogEnd{7.45, u"7.45"}, 7.45},
      {"no total depth", u"", LogEnd{5, u"5.00"}, 5},
      {"a total depth of 0 tells nothing", u"0.00", std::nullopt, std::nullopt},
      {"neither", u"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<LogEnd> end = LogEndOf(c.total, c.layer);
    ASSERT_EQ(end.has_value(), c.end.has_value());
    if (end) {
      EXPECT_EQ(end->metres, *c.end);
    }
  }
  EXPECT_EQ(LogEndOf(u" 7.00", std::nullopt)->written, u"7.00");
}

// A 7 m log whose collar stands at 415.92 m: a level from 408.92 m to 416.92 m may be the
// water's elevation.
TEST(DepthLimitTest, AWaterLevelBelowTheEndThatMayBeAnElevationIsSaidToBe) {
  const DepthLimit limit(LogEnd{7, u"7.00"}, 415.92);
  EXPECT_TRUE(limit.Holds(7));
  EXPECT_FALSE(limit.Holds(7.01));
  struct Case {
    TextView level;
    double value;
    bool elevation;
  };
  const Case cases[] = {{u"414.67", 414.67, true},   {u"408.92", 408.92, true},
                        {u"416.92", 416.92, true},   {u"408.90", 408.90, false},
                        {u"416.93", 416.93, false},  {u"99.99", 99.99, false},
                        {u"9999.00", 9999, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level.begin(), c.level.end()));
    const Text note = limit.WaterNote(c.level, c.value);
    EXPECT_NE(note.find(Text(c.level)), Text::npos);
    EXPECT_NE(note.find(u"7.00"), Text::npos);
    EXPECT_EQ(note.find(u"標高") != Text::npos, c.elevation);
  }
  EXPECT_EQ(DepthLimit(LogEnd{7, u"7.00"}, std::nullopt).WaterNote(u"414.67", 414.67).find(u"標高"),
            Text::npos);
}

// Readings below the end of a 7 m log are left out and named, and the sheet is as long as the
// log's without them; a level above the ground is marked above the surface line.
TEST(DepthLimitTest, AReadingBelowTheLogsEndIsLeftOutAndNamedAndGrowsNoSheet) {
  LogReading log;
  log.header.totalLength = u"7.00";
  log.header.groundElevation = u"415.92";
  log.layers = {{u"7.00", u"砂", u"021"}};
  log.nValues = {{u"1.15", u"5"}};
  log.blows = {{u"5", {u"1", u"2", u"2"}}};
  log.waterLevels = {{u"2.00", {u" 1", u"8", u"1"}}};
  log.remarks = {{u"1.00", u"砂"}};
  const LogDrawing plain = LayOutLog(log, test::CheckReport());
  const double kept = plain.height - plain.depthTop;  // the notes stand above

  LogReading deep = log;
  deep.waterLevels.push_back({u"414.67", {u" 1", u"8", u"2"}});
  deep.waterLevels.push_back({u"99.99", {u" 1", u"8", u"3"}});
  deep.nValues.push_back({u"7015.00", u"12"});
  deep.blows.push_back({u"12", {u"4", u"4", u"4"}});
  deep.remarks.push_back({u"6.00", u"礫\\[8.50]岩盤"});
  deep.exchange.remarkRules = {u"3.00", u"9.00"};
  const LogDrawing drawing = LayOutLog(deep, test::CheckReport());
  EXPECT_EQ(drawing.height - drawing.depthTop, kept);
  for (const TextView gone : {u"414.67", u"99.99", u"7015.00", u"12", u"岩盤"}) {
    EXPECT_FALSE(test::Shows(drawing, gone)) << std::string(gone.begin(), gone.end());
  }
  EXPECT_TRUE(test::Shows(drawing, u"礫"));
  const auto noted = [&](TextView words) {
    return std::any_of(drawing.shapes.begin(), drawing.shapes.end(), [&](const DrawnShape& s) {
      const auto* text = std::get_if<DrawnText>(&s);
      return text && text->at.y < drawing.depthTop && text->text.find(words) != Text::npos;
    });
  };
  EXPECT_TRUE(noted(u"孔内水位 414.67 m は孔底 7.00 m より深いため、描いていません。標高"));
  EXPECT_TRUE(noted(u"孔内水位 99.99 m は孔底 7.00 m より深いため、描いていません。"));
  EXPECT_TRUE(noted(u"標準貫入試験 7015.00 m"));
  EXPECT_TRUE(noted(u"記事 8.50 m"));
  EXPECT_TRUE(noted(u"記事の枠線 9.00 m"));
  EXPECT_FALSE(noted(u"記事の枠線 3.00 m"));

  LogReading above = log;
  above.waterLevels = {{u"-0.70", {u" 1", u"8", u"1"}}};
  const LogDrawing artesian = LayOutLog(above, test::CheckReport());
  EXPECT_TRUE(test::Shows(artesian, u"-0.70"));
  const bool markedAbove =
      std::any_of(artesian.shapes.begin(), artesian.shapes.end(), [&](const DrawnShape& s) {
        const auto* path = std::get_if<DrawnPath>(&s);
        return path && path->closed && BoundsOf(s).bottom < artesian.depthTop;
      });
  EXPECT_TRUE(markedAbove);
}

}  // namespace
}  // namespace koris
