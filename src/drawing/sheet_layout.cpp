#include "drawing/sheet_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "drawing/drawing_texts.h"
#include "drawing/sheet_columns.h"
#include "drawing/sheet_title.h"
#include "drawing/soil_families.h"
#include "drawing/soil_patterns.h"
#include "text/fields.h"

namespace koris {
namespace {

namespace texts = drawing_texts;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{0x60, 0x60, 0x60};
constexpr Colour kGrid{0xDD, 0xDD, 0xDD};
constexpr Colour kNote{0xC0, 0x00, 0x00};
constexpr Colour kNGraph{0x1F, 0x4E, 0x9A};
constexpr Colour kWater{0x1E, 0x7C, 0xD8};

constexpr double kTextSize = 9;
constexpr double kSmallSize = 7.5;
constexpr double kLineHeight = 11;
constexpr double kPad = 3;
constexpr double kTitleRow = 22;
constexpr double kTestBand = 16;     // the heading row of the whole test
constexpr double kSubheadings = 14;  // the row of 0-10, 10-20, 20-30 and the N axis
constexpr double kNAxisEnd = 50;
constexpr std::size_t kNotesShown = 10;

// A depth as a number of metres: the run's own reading of numbers, and only texts that are one.
std::optional<double> NumberOf(TextView text) {
  const Text trimmed = TrimSpaces(text);
  const double value = NumOrZero(trimmed);
  if (!std::isfinite(value)) return std::nullopt;
  if (value != 0) return value;
  // NumOrZero gives 0 for any text that is no number; a written zero has a zero digit and
  // nothing but signs and points besides.
  const bool hasZero = trimmed.find_first_of(u"0\uFF10") != Text::npos;
  const bool onlyZero = trimmed.find_first_not_of(u"0\uFF10.\uFF0E+-\uFF0B\uFF0D") == Text::npos;
  if (hasZero && onlyZero) return 0.0;
  return std::nullopt;
}

std::optional<double> DrawnDepth(TextView text) {
  const std::optional<double> depth = NumberOf(text);
  if (!depth || *depth < 0 || *depth > kDeepestDrawnMetres) return std::nullopt;
  return depth;
}

Text DateOf(const Text& year, const Text& month, const Text& day) {
  return texts::Date(year, month, day);
}

// Metres to the centimetre, as the sheet writes elevations and thicknesses.
Text Centimetres(double metres) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Hundredths(metres) + 0.0,
                                    std::chars_format::fixed, 2);
  const std::string digits(buffer, result.ptr);
  return digits == "-0.00" ? u"0.00" : Text(digits.begin(), digits.end());
}

// A text's size, at most size, so that it fits width.
double FittedSize(TextView text, double width, double size) {
  const double ems = EmsOf(text);
  return ems * size <= width ? size : std::max(1.0, width / ems);
}

// The lines a text takes within width: cut at each "\" the data file writes for a new line, and
// wrapped where the next character would pass the width.
std::vector<Text> WrappedLines(TextView text, double width, double size) {
  std::vector<Text> lines(1);
  double used = 0;
  for (const char16_t c : text) {
    if (c == u'\\') {
      lines.emplace_back();
      used = 0;
      continue;
    }
    const double advance = EmsOf(TextView(&c, 1)) * size;
    if (used + advance > width && !lines.back().empty()) {
      lines.emplace_back();
      used = 0;
    }
    lines.back() += c;
    used += advance;
  }
  return lines;
}

struct DrawnLayer {
  double top = 0;
  double bottom = 0;
  const LayerReading* reading = nullptr;
  const SoilFamilyEntry* family = nullptr;
};

struct TitleCell {
  const char16_t* label;
  const Text* value;
  double labelWidth;
  double valueWidth;  // 0: the rest of the row
};

class Layout {
 public:
  Layout(const LogReading& reading, const RunReport& report, double unitsPerMetre)
      : reading_(reading), unitsPerMetre_(unitsPerMetre) {
    for (const RegisteredName& name : report.registered) registered_.insert(name.name);
    // What the check met that does not stop a run is said on the sheet too.
    for (const RunProblem& problem : report.problems) {
      Text note = problem.message;
      std::replace(note.begin(), note.end(), u'\n', u' ');
      problems_.push_back(std::move(note));
    }
    const OutputState layers = report.Output(OutputFileId::X1).state;
    noLayerSection_ = layers == OutputState::SectionMissing || layers == OutputState::CountZero;
    groundElevation_ = NumberOf(TitleOf(reading).groundElevationValue);
  }

  SheetParts Make() {
    ChooseLayers();
    deepest_ = std::max(1.0, std::ceil(DeepestDepth()));
    SheetParts parts;
    parts.unitsPerMetre = unitsPerMetre_;
    out_ = &parts.title;
    parts.titleHeight = TitleBlock(0);
    out_ = &parts.notes;
    parts.notesHeight = Notes(0);
    out_ = &parts.headings;
    Headings(-kHeadingHeight);
    HeadingFrame(-kHeadingHeight);
    out_ = &parts.body;
    const double bottom = Y(deepest_);
    lowest_ = bottom;
    Layers();
    NGrid(bottom);
    DepthScale();
    Boundaries();
    Colours();
    Remarks();
    WaterLevels();
    PenetrationTests();
    BodyFrame(bottom);
    parts.bodyHeight = bottom;
    parts.bodyLowest = lowest_;
    return parts;
  }

 private:
  double Y(double depth) const { return depth * unitsPerMetre_; }

  void Add(DrawnShape shape) {
    if (const auto* text = std::get_if<DrawnText>(&shape)) {
      lowest_ = std::max(lowest_, BoundsOf(*text).bottom);
    }
    out_->push_back(std::move(shape));
  }

  void Write(double x, double y, Text text, double size, TextAnchor anchor = TextAnchor::Start,
             Colour colour = kBlack, bool bold = false) {
    if (text.empty()) return;
    Add(DrawnText{{x, y}, std::move(text), size, anchor, bold, colour});
  }

  // A text in its column, smaller where it would not fit.
  void WriteIn(const SheetColumn& column, double y, Text text, double size,
               TextAnchor anchor = TextAnchor::Middle) {
    const double fitted = FittedSize(text, column.Width() - 2 * kPad, size);
    const double x = anchor == TextAnchor::Middle ? column.Middle()
                     : anchor == TextAnchor::End  ? column.right - kPad
                                                  : column.left + kPad;
    Write(x, y, std::move(text), fitted, anchor);
  }

  void Line(Point from, Point to, Colour colour = kBlack, double width = 1) {
    Add(DrawnPath{{from, to}, std::nullopt, colour, width, false});
  }

  // Each named layer from the bottom of the one above to its own depth; a depth that is no
  // number, or above the bottom before it, leaves its layer out with a note.
  void ChooseLayers() {
    double top = 0;
    Text topText = u"0";
    for (std::size_t i = 0; i < reading_.layers.size(); ++i) {
      const LayerReading& layer = reading_.layers[i];
      const std::optional<double> depth = NumberOf(layer.depth);
      if (!depth) {
        notes_.push_back(texts::DepthNotNumber(i + 1, layer.name, layer.depth));
      } else if (*depth > kDeepestDrawnMetres) {
        notes_.push_back(texts::DepthTooDeep(i + 1, layer.name, layer.depth));
      } else if (*depth < top) {
        notes_.push_back(texts::DepthAbove(i + 1, layer.name, layer.depth, topText));
      } else {
        layers_.push_back({top, *depth, &layer, &SoilFamilyOf(layer.name)});
        top = *depth;
        topText = layer.depth;
      }
    }
    if (noLayerSection_) notes_.insert(notes_.begin(), texts::kNoLayers);
    notes_.insert(notes_.end(), problems_.begin(), problems_.end());
  }

  double DeepestDepth() const {
    double deepest = layers_.empty() ? 0 : layers_.back().bottom;
    const auto deeper = [&](TextView text) {
      if (const auto depth = DrawnDepth(text)) deepest = std::max(deepest, *depth);
    };
    for (const RangeReading& range : reading_.ranges) deeper(range.depth);
    for (const DepthText& n : reading_.nValues) deeper(n.depth);
    for (const DepthText& remark : reading_.remarks) deeper(remark.depth);
    for (const WaterLevelReading& water : reading_.waterLevels) deeper(water.depth);
    return deepest;
  }

  // The sheet's name, then rows of labelled cells; a field the header does not hold stays an
  // empty cell, so every sheet's block has one shape.
  double TitleBlock(double y) {
    Write(kSheetWidth / 2, y + 20, texts::kSheetTitle, 20, TextAnchor::Middle, kBlack, true);
    y += 30;
    const SheetTitle t = TitleOf(reading_);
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
      const double baseline = y + kTitleRow / 2 + 3.5;
      for (const TitleCell& cell : row) {
        const SheetColumn label{x, x + cell.labelWidth};
        const SheetColumn value{label.right, cell.valueWidth > 0 ? label.right + cell.valueWidth
                                                                 : right};
        Add(DrawnRect{{label.left, y, label.right, y + kTitleRow}, kGrid, kBlack, 0.75});
        Add(DrawnRect{{value.left, y, value.right, y + kTitleRow}, std::nullopt, kBlack, 0.75});
        WriteIn(label, baseline, cell.label, kSmallSize);
        WriteIn(value, baseline, *cell.value, kTextSize, TextAnchor::Start);
        x = value.right;
      }
      y += kTitleRow;
    }
    return y + 6;
  }

  double Notes(double y) {
    for (std::size_t i = 0; i < notes_.size() && i < kNotesShown; ++i) {
      Write(kSheetMargin, y + 10, notes_[i], kTextSize, TextAnchor::Start, kNote);
      y += 13;
    }
    if (notes_.size() > kNotesShown) {
      Write(kSheetMargin, y + 10, texts::MoreNotes(notes_.size() - kNotesShown), kTextSize,
            TextAnchor::Start, kNote);
      y += 13;
    }
    return y + (notes_.empty() ? 0 : 4);
  }

  // Lines of a heading, centred in the column between top and bottom.
  void Heading(const SheetColumn& column, double top, double bottom,
               std::initializer_list<TextView> lines) {
    double baseline = (top + bottom) / 2 - (static_cast<double>(lines.size()) - 1) * kLineHeight / 2 +
                      kTextSize / 2 - 1;
    for (const TextView line : lines) {
      WriteIn(column, baseline, Text(line), kTextSize);
      baseline += kLineHeight;
    }
  }

  void Headings(double top) {
    const double bottom = top + kHeadingHeight;
    Heading(kScaleColumn, top, bottom, {texts::kScale, texts::kMetres});
    Heading(kElevationColumn, top, bottom, {texts::kElevation, texts::kMetres});
    Heading(kThicknessColumn, top, bottom, {texts::kThickness, texts::kMetres});
    Heading(kDepthColumn, top, bottom, {texts::kDepth, texts::kMetres});
    Heading(kLogColumn, top, bottom, {texts::kColumn});
    Heading(kSoilColumn, top, bottom, {texts::kSoilClass});
    Heading(kColourColumn, top, bottom, {texts::kColour});
    Heading(kRemarksColumn, top, bottom, {texts::kRemarks});
    Heading(kWaterColumn, top, bottom, {texts::kWaterLevel, texts::kMetres, texts::kWaterDate});
    const double band = top + kTestBand;
    const double sub = bottom - kSubheadings;
    Heading({kTestDepthColumn.left, kNGraphColumn.right}, top, band, {texts::kPenetrationTest});
    Heading(kTestDepthColumn, band, bottom, {texts::kDepth, texts::kMetres});
    Heading({kBlowColumns[0].left, kBlowColumns[2].right}, band, sub,
            {texts::kBlowsEach, texts::kBlows});
    const TextView ranges[3] = {u"0-10", u"10-20", u"20-30"};
    for (std::size_t i = 0; i < 3; ++i) {
      WriteIn(kBlowColumns[i], bottom - 4, Text(ranges[i]), kSmallSize);
    }
    Heading(kBlowsPerColumn, band, bottom,
            {texts::kBlows, texts::kPerPenetration, texts::kCentimetres});
    Heading(kNGraphColumn, band, sub, {texts::kNValue});
    for (int n = 0; n <= 50; n += 10) {
      const std::string digits = std::to_string(n);
      Write(GraphX(n), bottom - 4, Text(digits.begin(), digits.end()), kSmallSize,
            TextAnchor::Middle, kGrey);
    }
  }

  static double GraphX(double n) {
    constexpr double kInset = 6;
    return kNGraphColumn.left + kInset +
           std::clamp(n, 0.0, kNAxisEnd) * (kNGraphColumn.Width() - 2 * kInset) / kNAxisEnd;
  }

  // Each layer's fill, then its family's pattern over it.
  void Layers() {
    for (const DrawnLayer& layer : layers_) {
      Add(DrawnRect{{kLogColumn.left, Y(layer.top), kLogColumn.right, Y(layer.bottom)},
                    layer.family->fill,
                    std::nullopt,
                    1});
    }
    for (const DrawnLayer& layer : layers_) {
      AddPattern(layer.family->family,
                 {kLogColumn.left, Y(layer.top), kLogColumn.right, Y(layer.bottom)},
                 *out_);
    }
  }

  // A line each metre across the graph, one each ten blows down it.
  void NGrid(double bottom) {
    for (int metre = 1; metre < static_cast<int>(deepest_); ++metre) {
      Line({kNGraphColumn.left, Y(metre)}, {kNGraphColumn.right, Y(metre)}, kGrid, 0.5);
    }
    for (int n = 0; n <= 50; n += 10) Line({GraphX(n), Y(0)}, {GraphX(n), bottom}, kGrid, 0.5);
  }

  // Ticks each 0.1 m along the scale column's right edge, longer at half and whole metres, one
  // path a metre; each metre numbered.
  void DepthScale() {
    const double edge = kScaleColumn.right;
    for (int metre = 0; metre < static_cast<int>(deepest_); ++metre) {
      std::vector<Point> ticks;
      for (int tenth = 0; tenth <= 10; ++tenth) {
        const double y = Y(metre + tenth / 10.0);
        const double length = tenth % 10 == 0 ? 10 : tenth == 5 ? 6 : 3;
        ticks.insert(ticks.end(), {{edge, y}, {edge - length, y}, {edge, y}});
      }
      Add(DrawnPath{std::move(ticks), std::nullopt, kBlack, 0.5, false});
    }
    for (int metre = 1; metre <= static_cast<int>(deepest_); ++metre) {
      const std::string digits = std::to_string(metre);
      Write(edge - 12, Y(metre) + 3, Text(digits.begin(), digits.end()), kSmallSize,
            TextAnchor::End);
    }
  }

  // Each boundary across the elevation, thickness, depth, column and soil columns, with those
  // three values written above it (below the one before, where layers are thin); the name and
  // code in the middle of the layer.
  void Boundaries() {
    double free = Y(0);
    for (const DrawnLayer& layer : layers_) {
      const double top = Y(layer.top);
      const double bottom = Y(layer.bottom);
      Line({kElevationColumn.left, bottom}, {kSoilColumn.right, bottom});
      const double baseline = std::max(bottom - 2, free + kTextSize);
      free = baseline;
      if (groundElevation_) {
        WriteIn(kElevationColumn, baseline, Centimetres(*groundElevation_ - layer.bottom),
                kTextSize, TextAnchor::End);
      }
      WriteIn(kThicknessColumn, baseline, Centimetres(layer.bottom - layer.top), kTextSize,
              TextAnchor::End);
      WriteIn(kDepthColumn, baseline, TrimSpaces(layer.reading->depth), kTextSize,
              TextAnchor::End);

      const double height = bottom - top;
      const double middle = (top + bottom) / 2;
      const Text code =
          texts::SoilCode(TrimSpaces(layer.reading->code), registered_.count(layer.reading->name));
      if (height >= 2 * kLineHeight + 2) {
        WriteIn(kSoilColumn, middle - 1, layer.reading->name, kTextSize + 1, TextAnchor::Start);
        Add(DrawnText{{kSoilColumn.left + kPad, middle + kLineHeight}, code, kSmallSize,
                      TextAnchor::Start, false, kGrey});
      } else if (height >= kTextSize + 1) {
        WriteIn(kSoilColumn, middle + 3.5, layer.reading->name, kTextSize, TextAnchor::Start);
      }
    }
  }

  // Each colour in the middle of the records it spans, its end marked across the column.
  void Colours() {
    for (const RangeReading& range : reading_.ranges) {
      const std::optional<double> depth = DrawnDepth(range.depth);
      const std::optional<double> top = DrawnDepth(range.top);
      if (!depth || !top || *depth < *top) continue;
      Line({kColourColumn.left, Y(*depth)}, {kColourColumn.right, Y(*depth)});
      const std::vector<Text> lines =
          WrappedLines(range.text, kColourColumn.Width() - 2 * kPad, kSmallSize);
      const double room = (*depth - *top) * unitsPerMetre_;
      if (room < kLineHeight * static_cast<double>(lines.size())) continue;
      double baseline = Y((*top + *depth) / 2) + 3 -
                        (static_cast<double>(lines.size()) - 1) * kLineHeight / 2;
      for (const Text& line : lines) {
        WriteIn(kColourColumn, baseline, line, kSmallSize);
        baseline += kLineHeight;
      }
    }
  }

  // Each remark from its depth down, wrapped within the column; a remark the one above pushes
  // down is joined to its depth by a leader line, so none covers another.
  void Remarks() {
    // The first remark's first line stands below the headings' line, as at any depth.
    double free = Y(0) + kTextSize - kLineHeight;
    const double left = kRemarksColumn.left;
    for (const DepthText& remark : reading_.remarks) {
      const std::optional<double> depth = DrawnDepth(remark.depth);
      if (!depth) continue;
      const double y = Y(*depth);
      double baseline = std::max(y + kTextSize, free + kLineHeight);
      if (baseline > y + kTextSize) {
        Add(DrawnPath{{{left, y}, {left + 3, y}, {left + 6, baseline - 3}},
                      std::nullopt,
                      kBlack,
                      0.5,
                      false});
      } else {
        Line({left, y}, {left + 4, y}, kBlack, 0.5);
      }
      for (const Text& line :
           WrappedLines(remark.text, kRemarksColumn.Width() - 4 * kPad, kTextSize)) {
        Write(left + 2 * kPad, baseline, line, kTextSize);
        free = baseline;
        baseline += kLineHeight;
      }
    }
  }

  // A mark at each level with its depth and date; a label that would cover the one above stands
  // below it instead.
  void WaterLevels() {
    double free = Y(0);
    const double left = kWaterColumn.left;
    for (const WaterLevelReading& water : reading_.waterLevels) {
      const std::optional<double> depth = DrawnDepth(water.depth);
      if (!depth) continue;
      const double y = Y(*depth);
      Line({left + 2, y}, {left + 16, y}, kWater);
      Add(DrawnPath{{{left + 4, y - 7}, {left + 14, y - 7}, {left + 9, y}},
                    kWater,
                    kWater,
                    1,
                    true});
      const double label = std::max(y + 2, free + 2 * kLineHeight - 2);
      free = label;
      WriteIn({left + 16, kWaterColumn.right}, label - 3, TrimSpaces(water.depth), kTextSize,
              TextAnchor::Start);
      WriteIn({left, kWaterColumn.right}, label + kLineHeight - 3,
              DateOf(TrimSpaces(water.date.year), TrimSpaces(water.date.month),
                     TrimSpaces(water.date.day)),
              kSmallSize, TextAnchor::Start);
    }
  }

  // Each test on the row of its depth: the depth, the blows of each 10 cm, blows/penetration
  // and its N value on the graph, written beside its point. A value beyond the axis stands at
  // its edge.
  void PenetrationTests() {
    std::vector<Point> points;
    std::vector<DrawnText> values;
    double free = Y(0);
    for (std::size_t i = 0; i < reading_.nValues.size(); ++i) {
      const DepthText& record = reading_.nValues[i];
      const std::optional<double> depth = DrawnDepth(record.depth);
      if (!depth) continue;
      const double baseline = std::max(Y(*depth) + 3, free + kLineHeight);
      free = baseline;
      WriteIn(kTestDepthColumn, baseline, record.depth, kTextSize, TextAnchor::End);
      if (i < reading_.blows.size()) {
        const BlowReadings& blows = reading_.blows[i];
        for (std::size_t k = 0; k < 3; ++k) {
          WriteIn(kBlowColumns[k], baseline, blows.increments[k], kTextSize);
        }
        const bool penetrationGiven = blows.whole.find(u'/') != Text::npos;
        WriteIn(kBlowsPerColumn, baseline,
                penetrationGiven || blows.whole.empty() ? blows.whole : blows.whole + u"/30",
                kTextSize);
      }
      const std::optional<double> n = NumberOf(record.text);
      if (!n) continue;
      const Point at{GraphX(*n), Y(*depth)};
      points.push_back(at);
      const bool right = at.x < GraphX(kNAxisEnd * 0.7);
      values.push_back({{right ? at.x + 5 : at.x - 5, at.y + 3},
                        record.text,
                        kSmallSize,
                        right ? TextAnchor::Start : TextAnchor::End,
                        false,
                        kNGraph});
    }
    if (points.size() > 1) Add(DrawnPath{points, std::nullopt, kNGraph, 1, false});
    for (const Point& at : points) Add(DrawnCircle{at, 2.5, kNGraph});
    for (DrawnText& value : values) Add(std::move(value));
  }

  static constexpr double kColumnLines[] = {
      kElevationColumn.left, kThicknessColumn.left, kDepthColumn.left,
      kLogColumn.left,       kSoilColumn.left,      kColourColumn.left,
      kRemarksColumn.left,   kWaterColumn.left,     kTestDepthColumn.left};
  static constexpr double kTestLines[] = {kBlowColumns[0].left, kBlowsPerColumn.left,
                                          kNGraphColumn.left};
  static constexpr double kBlowLines[] = {kBlowColumns[1].left, kBlowColumns[2].left};

  // The headings' box and the lines between them, from top to depth 0.
  void HeadingFrame(double top) {
    const double right = kNGraphColumn.right;
    Add(DrawnRect{{kSheetMargin, top, right, Y(0)}, std::nullopt, kBlack, 1});
    const double band = top + kTestBand;
    const double sub = Y(0) - kSubheadings;
    Line({kTestDepthColumn.left, band}, {right, band});
    Line({kBlowColumns[0].left, sub}, {kBlowColumns[2].right, sub}, kBlack, 0.5);
    for (const double x : kColumnLines) Line({x, top}, {x, Y(0)});
    for (const double x : kTestLines) Line({x, band}, {x, Y(0)});
    for (const double x : kBlowLines) Line({x, sub}, {x, Y(0)}, kBlack, 0.5);
  }

  // The column lines and the outline from depth 0 down, over the fills they touch.
  void BodyFrame(double bottom) {
    for (const double x : kColumnLines) Line({x, Y(0)}, {x, bottom});
    for (const double x : kTestLines) Line({x, Y(0)}, {x, bottom});
    for (const double x : kBlowLines) Line({x, Y(0)}, {x, bottom}, kBlack, 0.5);
    Add(DrawnRect{{kSheetMargin, Y(0), kNGraphColumn.right, bottom}, std::nullopt, kBlack, 1});
  }

  const LogReading& reading_;
  std::set<Text> registered_;
  bool noLayerSection_ = false;
  std::optional<double> groundElevation_;
  std::vector<DrawnLayer> layers_;
  std::vector<Text> notes_;
  std::vector<Text> problems_;
  double unitsPerMetre_;
  double deepest_ = 1;
  double lowest_ = 0;
  std::vector<DrawnShape>* out_ = nullptr;
};

}  // namespace

SheetParts LayOutSheet(const LogReading& reading, const RunReport& report, double unitsPerMetre) {
  return Layout(reading, report, unitsPerMetre).Make();
}

}  // namespace koris
