#include "drawing/sheet_head.h"

#include <initializer_list>

#include "drawing/drawing_texts.h"
#include "drawing/sheet_columns.h"
#include "drawing/sheet_pen.h"
#include "drawing/sheet_title.h"
#include "text/digits.h"

namespace koris {
namespace {

namespace texts = drawing_texts;

constexpr Colour kNote{0xC0, 0x00, 0x00};
// The sheet's name, its baseline a size below the top of its row, and the title block's rows
// and their borders, with a gap below the block.
constexpr double kSheetNameSize = 20;
constexpr double kSheetNameRow = 30;
constexpr double kTitleRow = 22;
constexpr double kCellBorder = 0.75;
constexpr double kBelowTitleBlock = 6;
// The notes, a row each, with a gap below the last.
constexpr double kNoteRow = 13;
constexpr double kNoteBaseline = 10;
constexpr double kBelowNotes = 4;
constexpr std::size_t kNotesShown = 10;
constexpr double kTestBand = 16;       // the heading row of the whole test
constexpr double kSubheadings = 14;    // the row of 0-10, 10-20, 20-30 and the N axis
constexpr double kSubheadingRise = 4;  // their baseline above the headings' bottom

struct TitleCell {
  const char16_t* label;
  const Text* value;
  double labelWidth;
  double valueWidth;  // 0: the rest of the row
};

// The sheet's name, then rows of labelled cells; a field the header does not hold stays an
// empty cell, so every sheet's block has one shape.
double TitleBlock(const LogReading& reading, SheetPen& pen) {
  double y = 0;
  pen.Write(kSheetWidth / 2, y + kSheetNameSize, texts::kSheetTitle, kSheetNameSize,
            TextAnchor::Middle, kBlack, true);
  y += kSheetNameRow;
  const SheetTitle t = TitleOf(reading);
  const std::vector<std::vector<TitleCell>> rows = {
      {{texts::kSurveyName, &t.surveyName, 72, 0}},
      {{texts::kBoringName, &t.boringName, 72, 200}, {texts::kSite, &t.site, 72, 0}},
      {{texts::kClient, &t.client, 72, 200}, {texts::kPeriod, &t.period, 72, 0}},
      {{texts::kGroundElevation, &t.groundElevation, 72, 112},
       {texts::kTotalLength, &t.totalLength, 72, 72},
       {texts::kAngle, &t.angle, 40, 48},
       {texts::kDirection, &t.direction, 40, 48},
       {texts::kGroundSlope, &t.groundSlope, 72, 0}},
      {{texts::kRig, &t.rig, 72, 200}, {texts::kHammer, &t.hammer, 72, 0}},
      {{texts::kPump, &t.pump, 72, 200}, {texts::kSiteAgent, &t.siteAgent, 72, 0}},
      {{texts::kCoreExaminer, &t.coreExaminer, 72, 200},
       {texts::kBoringForeman, &t.boringForeman, 72, 0}},
  };
  const double right = kSheetWidth - kSheetMargin;
  for (const std::vector<TitleCell>& row : rows) {
    double x = kSheetMargin;
    const double baseline = y + kTitleRow / 2 + kCellTextMiddle;
    for (const TitleCell& cell : row) {
      const SheetColumn label{x, x + cell.labelWidth};
      const SheetColumn value{label.right,
                              cell.valueWidth > 0 ? label.right + cell.valueWidth : right};
      pen.Add(DrawnRect{{label.left, y, label.right, y + kTitleRow}, kGrid, kBlack, kCellBorder});
      pen.Add(DrawnRect{
          {value.left, y, value.right, y + kTitleRow}, std::nullopt, kBlack, kCellBorder});
      pen.WriteIn(label, baseline, cell.label, kSmallSize);
      pen.WriteIn(value, baseline, *cell.value, kTextSize, TextAnchor::Start);
      x = value.right;
    }
    y += kTitleRow;
  }
  return y + kBelowTitleBlock;
}

double Notes(const std::vector<Text>& notes, SheetPen& pen) {
  double y = 0;
  for (std::size_t i = 0; i < notes.size() && i < kNotesShown; ++i) {
    pen.Write(kSheetMargin, y + kNoteBaseline, notes[i], kTextSize, TextAnchor::Start, kNote);
    y += kNoteRow;
  }
  if (notes.size() > kNotesShown) {
    pen.Write(kSheetMargin, y + kNoteBaseline, texts::MoreNotes(notes.size() - kNotesShown),
              kTextSize, TextAnchor::Start, kNote);
    y += kNoteRow;
  }
  return y + (notes.empty() ? 0 : kBelowNotes);
}

// Lines of a heading, centred in the column between top and bottom.
void Heading(SheetPen& pen, const SheetColumn& column, double top, double bottom,
             std::initializer_list<TextView> lines) {
  double baseline = (top + bottom) / 2 - (static_cast<double>(lines.size()) - 1) * kLineHeight / 2 +
                    kCellTextMiddle;
  for (const TextView line : lines) {
    pen.WriteIn(column, baseline, Text(line), kTextSize);
    baseline += kLineHeight;
  }
}

void Headings(double top, SheetPen& pen) {
  const double bottom = top + kHeadingHeight;
  Heading(pen, kScaleColumn, top, bottom, {texts::kScale, texts::kMetres});
  Heading(pen, kElevationColumn, top, bottom, {texts::kElevation, texts::kMetres});
  Heading(pen, kThicknessColumn, top, bottom, {texts::kThickness, texts::kMetres});
  Heading(pen, kDepthColumn, top, bottom, {texts::kDepth, texts::kMetres});
  Heading(pen, kLogColumn, top, bottom, {texts::kColumn});
  Heading(pen, kSoilColumn, top, bottom, {texts::kSoilClass});
  Heading(pen, kColourColumn, top, bottom, {texts::kColour});
  Heading(pen, kRemarksColumn, top, bottom, {texts::kRemarks});
  Heading(pen, kWaterColumn, top, bottom, {texts::kWaterLevel, texts::kMetres, texts::kWaterDate});
  const double band = top + kTestBand;
  const double sub = bottom - kSubheadings;
  Heading(pen, {kTestDepthColumn.left, kNGraphColumn.right}, top, band, {texts::kPenetrationTest});
  Heading(pen, kTestDepthColumn, band, bottom, {texts::kDepth, texts::kMetres});
  Heading(pen, {kBlowColumns[0].left, kBlowColumns[2].right}, band, sub,
          {texts::kBlowsEach, texts::kBlows});
  const TextView ranges[3] = {u"0-10", u"10-20", u"20-30"};
  for (std::size_t i = 0; i < 3; ++i) {
    pen.WriteIn(kBlowColumns[i], bottom - kSubheadingRise, Text(ranges[i]), kSmallSize);
  }
  Heading(pen, kBlowsPerColumn, band, bottom,
          {texts::kBlows, texts::kPerPenetration, texts::kCentimetres});
  Heading(pen, kNGraphColumn, band, sub, {texts::kNValue});
  for (const int n : kNAxisTicks) {
    pen.Write(NGraphX(n), bottom - kSubheadingRise, Digits(n), kSmallSize, TextAnchor::Middle,
              kGrey);
  }
}

// The headings' box and the lines between them, from top to depth 0.
void HeadingFrame(double top, SheetPen& pen) {
  const double right = kNGraphColumn.right;
  pen.Add(DrawnRect{{kSheetMargin, top, right, 0}, std::nullopt, kBlack, 1});
  const double band = top + kTestBand;
  const double sub = -kSubheadings;
  pen.Line({kTestDepthColumn.left, band}, {right, band});
  pen.Line({kBlowColumns[0].left, sub}, {kBlowColumns[2].right, sub}, kBlack, kThinLine);
  pen.ColumnLines({top, band, sub}, 0);
}

}  // namespace

SheetHead LayOutHead(const LogReading& reading, const std::vector<Text>& notes) {
  SheetHead head;
  SheetPen title(head.title);
  head.titleHeight = TitleBlock(reading, title);
  SheetPen written(head.notes);
  head.notesHeight = Notes(notes, written);
  SheetPen headings(head.headings);
  Headings(-kHeadingHeight, headings);
  HeadingFrame(-kHeadingHeight, headings);
  return head;
}

}  // namespace koris
