// The sheet's form and the columns only an exchange file fills: the form across A4, how a narrow
// column's text breaks, where each reading's label stands, the title's and the notes' texts.
#include "drawing/sheet_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drawing/drawing_probes.h"
#include "drawing/flowed_lines.h"
#include "drawing/log_layout.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::CheckReport;
using test::Shows;

// The texts standing in column, top to bottom, and those of the sheet's top above the body.
std::vector<DrawnText> BodyTextsIn(const LogDrawing& drawing, ColumnKind kind) {
  const SheetColumn column = kSoilSheet.Of(kind);
  std::vector<DrawnText> texts;
  for (const DrawnShape& shape : drawing.shapes) {
    const auto* text = std::get_if<DrawnText>(&shape);
    if (text && BoundsOf(*text).left >= column.left && BoundsOf(*text).left < column.right &&
        text->at.y > drawing.depthTop) {
      texts.push_back(*text);
    }
  }
  std::stable_sort(texts.begin(), texts.end(),
                   [](const DrawnText& a, const DrawnText& b) { return a.at.y < b.at.y; });
  return texts;
}

std::vector<std::string> Utf8Texts(const std::vector<DrawnText>& texts) {
  std::vector<std::string> written;
  for (const DrawnText& text : texts) written.push_back(test::Utf8(text.text));
  return written;
}

// The leaders in a column: bent lines from its left edge.
std::vector<const DrawnPath*> LeadersIn(const LogDrawing& drawing, ColumnKind kind) {
  std::vector<const DrawnPath*> leaders;
  for (const DrawnShape& shape : drawing.shapes) {
    const auto* path = std::get_if<DrawnPath>(&shape);
    if (path && path->points.size() == 3 && path->points[0].x == kSoilSheet.Of(kind).left) {
      leaders.push_back(path);
    }
  }
  return leaders;
}

TEST(SheetFormTest, TheSoilFormHasTheConventionsPartsInOrderAcrossA4) {
  const ColumnKind order[] = {
      ColumnKind::Scale, ColumnKind::Elevation,  ColumnKind::Thickness, ColumnKind::Depth,
      ColumnKind::Log,   ColumnKind::SoilName,   ColumnKind::SoilClass, ColumnKind::Colour,
      ColumnKind::State, ColumnKind::Remarks,    ColumnKind::Water,     ColumnKind::TestDepth,
      ColumnKind::Blows, ColumnKind::BlowsPer,   ColumnKind::NGraph,    ColumnKind::Sample,
      ColumnKind::Tests, ColumnKind::DrillingDay};
  double left = kSheetMargin;
  for (const ColumnKind kind : order) {
    const SheetColumn column = kSoilSheet.Of(kind);
    EXPECT_EQ(column.left, left) << static_cast<int>(kind);
    EXPECT_GT(column.Width(), 0) << static_cast<int>(kind);
    left = column.right;
  }
  EXPECT_EQ(left, kSheetWidth - kSheetMargin);
}

TEST(SheetFormTest, NarrowTextsBreakBetweenWordsAndKeepNumbersWhole) {
  const struct {
    Text text;
    double width;  // at the labels' size, 7.5
    std::vector<std::string> lines;
  } cases[] = {
      {u"中ぐらい", 27, {"中ぐらい"}},  // a little wide: whole, written smaller
      {u"非常に軟らかい", 27, {"非常に", "軟らかい"}},
      {u"緩い・軟らかい", 30, {"緩い・", "軟らかい"}},
      {u"物理一式,一軸,圧密", 43, {"物理一式,", "一軸,圧密"}},
      {u"2.50 E=6.32E+03 kN/m²", 51, {"2.50", "E=6.32E+03", "kN/m²"}},
      {u"P.1-1 17.45-18.10", 40, {"P.1-1", "17.45-18.10"}},
      {u"比重含水粒度液性塑性", 30, {"比重含水", "粒度液性", "塑性"}},
      {u"", 30, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    for (const Text& line : FlowedLines(c.text, c.width, 7.5)) lines.push_back(test::Utf8(line));
    EXPECT_EQ(lines, c.lines) << test::Utf8(c.text);
  }
}

// A reading of every column an exchange file fills, crowded where labels must give way.
LogReading ExchangeLog() {
  LogReading reading;
  reading.layers = {{u"1.90", u"砂礫", u"3000"}, {u"7.00", u"砂", u"2100"}};
  ExchangeReading& exchange = reading.exchange;
  exchange.title = {u"試験地質株式会社", u"山田　一郎", u"135°45′46.77″", u"35°3′", u"JGD2000"};
  exchange.soilClasses = {{u"0.00", u"1.90", u"GS-F"}, {u"1.90", u"7.00", u"(SFG)"}};
  // The second is too short for its label, which stands below it, over the third's top.
  exchange.states = {{u"0.00", u"5.00", u"中ぐらい"},
                     {u"5.00", u"5.10", u"非常に軟らかい"},
                     {u"5.10", u"7.00", u"緩い"}};
  // The last sample's bottom is mistyped: it ends at the sheet's bottom, as a day below it is
  // left out, so that neither runs the sheet on past its log.
  exchange.samples = {{u"1.15", u"1.45", u"P.1-1", u"", u"比重,粒度"},
                      {u"1.30", u"", u"T-1", u"シンウォール", u"物理,一軸"},
                      {u"6.50", u"505.00", u"P-9", u"", u""}};
  exchange.inSituTests = {{u"孔内載荷試験", u"1.20", u"", u"変形係数", u"6.32E+03", u"kN/m²"},
                          {u"LLT", u"4.50", u"", u"", u"Et=2.78MN/m2", u""}};
  exchange.drillingDays = {
      {u"1/8", u"3.00", u"1.80"}, {u"1/9", u"7.00", u""}, {u"1/10", u"70.00", u""}};
  exchange.notes = {
      u"3 番目の要素「試料採取」は、「試料採取_上端深度」が空のため柱状図に載せません。"};
  return reading;
}

TEST(SheetFormTest, EachExchangeColumnShowsItsReadingsAsTheFileWritesThem) {
  const LogDrawing drawing = LayOutLog(ExchangeLog(), CheckReport());
  const struct {
    ColumnKind kind;
    std::vector<std::string> texts;
  } columns[] = {
      {ColumnKind::SoilClass, {"GS-F", "(SFG)"}},
      {ColumnKind::State, {"中ぐらい", "非常に", "軟らかい", "緩い"}},
      // A method the file gives only as a code prints nothing.
      {ColumnKind::Sample,
       {"P.1-1", "1.15-1.45", "T-1 1.30", "シンウォール", "P-9", "6.50-505.00"}},
      {ColumnKind::Tests,
       {"比重,粒度", "1.20", "E=6.32E+03", "kN/m²", "物理,一軸", "4.50 LLT", "Et=2.78MN/m2"}},
      {ColumnKind::DrillingDay, {"1/8", "1/9"}},
  };
  for (const auto& column : columns) {
    const std::vector<DrawnText> texts = BodyTextsIn(drawing, column.kind);
    std::vector<std::string> written = Utf8Texts(texts);
    std::vector<std::string> expected = column.texts;
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected) << static_cast<int>(column.kind);
    // None covers another, and each stays within its column.
    const SheetColumn where = kSoilSheet.Of(column.kind);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Box box = BoundsOf(texts[i]);
      EXPECT_GE(box.left, where.left) << test::Utf8(texts[i].text);
      EXPECT_LE(box.right, where.right + 0.01) << test::Utf8(texts[i].text);
      if (i > 0) {
        EXPECT_LE(BoundsOf(texts[i - 1]).bottom, box.top) << test::Utf8(texts[i].text);
      }
    }
  }
  // The day's date sits on the depth it reached.
  const std::vector<DrawnText> days = BodyTextsIn(drawing, ColumnKind::DrillingDay);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_LE(BoundsOf(days[0]).bottom, drawing.depthTop + 3 * drawing.unitsPerMetre);
  EXPECT_GT(BoundsOf(days[0]).bottom, drawing.depthTop + 2.8 * drawing.unitsPerMetre);
  // The sheet ends with its layers: the sample's bar is cut there.
  const double bottom = drawing.depthTop + 7 * drawing.unitsPerMetre;
  EXPECT_LT(drawing.height, bottom + drawing.unitsPerMetre);
  for (const DrawnShape& shape : drawing.shapes) {
    const Box box = BoundsOf(shape);
    if (box.left >= kSoilSheet.Of(ColumnKind::Sample).left) {
      EXPECT_LE(box.top, bottom);
    }
  }
}

TEST(SheetFormTest, ALabelThatGivesWayIsLedToItsPlace) {
  const LogDrawing drawing = LayOutLog(ExchangeLog(), CheckReport());
  // The short state's label stands below its interval, led from its middle; the others stand in
  // the middle of theirs.
  const std::vector<const DrawnPath*> states = LeadersIn(drawing, ColumnKind::State);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_NEAR(states[0]->points[0].y, drawing.depthTop + 5.05 * drawing.unitsPerMetre, 0.01);
  for (const DrawnText& text : BodyTextsIn(drawing, ColumnKind::State)) {
    if (text.text == u"非常に") {
      EXPECT_GE(BoundsOf(text).top, drawing.depthTop + 5.1 * drawing.unitsPerMetre - 0.01);
    }
  }
  // The in-situ test at 1.20 gives way to the sample's tests at 1.15, the second sample to the
  // first; the classes have room.
  EXPECT_EQ(LeadersIn(drawing, ColumnKind::Tests).size(), 2u);
  EXPECT_EQ(LeadersIn(drawing, ColumnKind::Sample).size(), 1u);
  EXPECT_TRUE(LeadersIn(drawing, ColumnKind::SoilClass).empty());
}

TEST(SheetFormTest, TheTitleAndNotesShowWhatOnlyAnExchangeFileGivesAndWhatItLeftOut) {
  const LogDrawing drawing = LayOutLog(ExchangeLog(), CheckReport());
  for (const TextView text :
       {u"試験地質株式会社", u"山田　一郎", u"135°45′46.77″", u"35°3′", u"JGD2000",
        u"3 番目の要素「試料採取」は、「試料採取_上端深度」が空のため柱状図に載せません。",
        u"「削孔月日」の深度 70.00 は柱状図の下端より深いため、描いていません。"}) {
    EXPECT_TRUE(Shows(drawing, text)) << test::Utf8(text);
  }
}

}  // namespace
}  // namespace koris
