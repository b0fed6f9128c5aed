#include "drawing/sheet_head.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "drawing/drawing_texts.h"
#include "drawing/flowed_lines.h"
#include "drawing/sheet_form.h"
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
constexpr double kTitleRow = 20;
constexpr double kCellBorder = 0.75;
constexpr double kBelowTitleBlock = 6;
// The notes, a row each, with a gap below the last.
constexpr double kNoteRow = 13;
constexpr double kNoteBaseline = 10;
constexpr double kBelowNotes = 4;
constexpr std::size_t kNotesShown = 10;
constexpr double kTestBand = 16;       // the row of a band's heading (the whole test's)
constexpr double kSubheadings = 14;    // the row of 0-10, 10-20, 20-30 and the N axis's numbers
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
      {{texts::kLongitude, &t.longitude, 72, 112},
       {texts::kLatitude, &t.latitude, 72, 112},
       {texts::kDatum, &t.datum, 72, 0}},
      {{texts::kRig, &t.rig, 72, 200}, {texts::kHammer, &t.hammer, 72, 0}},
      {{texts::kPump, &t.pump, 72, 200}, {texts::kCompany, &t.company, 72, 0}},
      {{texts::kChiefEngineer, &t.chiefEngineer, 72, 122},
       {texts::kSiteAgent, &t.siteAgent, 72, 122},
       {texts::kCoreExaminer, &t.coreExaminer, 72, 122},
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

// Each note in rows within the sheet's width: a long one (a message naming its file) would run
// off the page.
double Notes(const std::vector<Text>& notes, SheetPen& pen) {
  double y = 0;
  for (std::size_t i = 0; i < notes.size() && i < kNotesShown; ++i) {
    std::vector<Text> lines = FlowedLines(notes[i], kSheetWidth - 2 * kSheetMargin, kTextSize);
    if (lines.empty()) lines = {notes[i]};
    for (Text& line : lines) {
      pen.Write(kSheetMargin, y + kNoteBaseline, std::move(line), kTextSize, TextAnchor::Start,
                kNote);
      y += kNoteRow;
    }
  }
  if (notes.size() > kNotesShown) {
    pen.Write(kSheetMargin, y + kNoteBaseline, texts::MoreNotes(notes.size() - kNotesShown),
              kTextSize, TextAnchor::Start, kNote);
    y += kNoteRow;
  }
  return y + (notes.empty() ? 0 : kBelowNotes);
}

// Lines of a heading, centred in the column between top and bottom, all of one size: the size
// at which the widest fits.
void Heading(SheetPen& pen, const SheetColumn& column, double top, double bottom,
             const std::array<TextView, 5>& heading) {
  const auto end = std::find(heading.begin(), heading.end(), TextView());
  double widest = 0;
  for (auto line = heading.begin(); line != end; ++line) widest = std::max(widest, EmsOf(*line));
  const double room = column.Width() - 2 * kPad;
  const double size = widest * kTextSize <= room ? kTextSize : room / widest;
  const auto lines = static_cast<double>(end - heading.begin());
  double baseline = (top + bottom) / 2 - (lines - 1) * kLineHeight / 2 + kCellTextMiddle;
  for (auto line = heading.begin(); line != end; ++line) {
    pen.WriteIn(column, baseline, Text(*line), size);
    baseline += kLineHeight;
  }
}

// The columns a band heads: from the first column of the band at index to the last.
SheetColumn BandFrom(const SheetForm& form, std::size_t index) {
  const std::span<const FormColumn> columns = form.Columns();
  std::size_t last = index;
  while (last + 1 < columns.size() && columns[last + 1].band == columns[index].band) ++last;
  return {form.At(index).left, form.At(last).right};
}

bool StartsBand(const SheetForm& form, std::size_t index) {
  const std::span<const FormColumn> columns = form.Columns();
  return !columns[index].band.empty() &&
         (index == 0 || columns[index - 1].band != columns[index].band);
}

// The blows' and the N graph's headings stand above a row of their own: the parts of 10 cm and
// the axis's numbers.
bool HasSubheadings(ColumnKind kind) {
  return kind == ColumnKind::Blows || kind == ColumnKind::NGraph;
}

void Subheadings(const SheetForm& form, ColumnKind kind, double bottom, SheetPen& pen) {
  const double baseline = bottom - kSubheadingRise;
  if (kind == ColumnKind::Blows) {
    const TextView parts[kBlowParts] = {u"0-10", u"10-20", u"20-30"};
    for (std::size_t i = 0; i < kBlowParts; ++i) {
      pen.WriteIn(Unpadded(BlowPart(form.Of(kind), i)), baseline, Text(parts[i]), kSmallSize);
    }
  } else if (kind == ColumnKind::NGraph) {
    for (const int n : kNAxisTicks) {
      pen.Write(NGraphX(form.Of(kind), n), baseline, Digits(n), kSmallSize, TextAnchor::Middle,
                kGrey);
    }
  }
}

void Headings(const SheetForm& form, double top, SheetPen& pen) {
  const double bottom = top + kHeadingHeight;
  const double band = top + kTestBand;
  const double sub = bottom - kSubheadings;
  const std::span<const FormColumn> columns = form.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const FormColumn& column = columns[i];
    if (StartsBand(form, i)) {
      Heading(pen, BandFrom(form, i), top, band, {column.band});
    }
    const bool subheaded = HasSubheadings(column.kind);
    Heading(pen, form.At(i), column.band.empty() ? top : band, subheaded ? sub : bottom,
            column.heading);
    if (subheaded) Subheadings(form, column.kind, bottom, pen);
  }
}

// The headings' box and the lines between them, from top to depth 0.
void HeadingFrame(const SheetForm& form, double top, SheetPen& pen) {
  pen.Add(DrawnRect{{form.Left(), top, form.Right(), 0}, std::nullopt, kBlack, 1});
  const double band = top + kTestBand;
  const double sub = -kSubheadings;
  for (std::size_t i = 0; i < form.Columns().size(); ++i) {
    if (!StartsBand(form, i)) continue;
    const SheetColumn banded = BandFrom(form, i);
    pen.Line({banded.left, band}, {banded.right, band});
  }
  const SheetColumn blows = form.Of(ColumnKind::Blows);
  if (blows.Width() > 0) pen.Line({blows.left, sub}, {blows.right, sub}, kBlack, kThinLine);
  pen.ColumnLines(form, {top, band, sub}, 0);
}

}  // namespace

SheetHead LayOutHead(const SheetForm& form, const LogReading& reading,
                     const std::vector<Text>& notes) {
  SheetHead head;
  SheetPen title(head.title);
  head.titleHeight = TitleBlock(reading, title);
  SheetPen written(head.notes);
  head.notesHeight = Notes(notes, written);
  SheetPen headings(head.headings);
  Headings(form, -kHeadingHeight, headings);
  HeadingFrame(form, -kHeadingHeight, headings);
  return head;
}

}  // namespace koris
