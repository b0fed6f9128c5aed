#include "drawing/sheet_layout.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "drawing/depth_numbers.h"
#include "drawing/drawing_texts.h"
#include "drawing/flowed_lines.h"
#include "drawing/sheet_form.h"
#include "drawing/sheet_pen.h"
#include "drawing/sheet_title.h"
#include "drawing/soil_patterns.h"
#include "drawing/water_labels.h"
#include "drawing/wrapped_lines.h"
#include "text/digits.h"
#include "text/fields.h"

namespace koris {
namespace {

namespace texts = drawing_texts;

constexpr Colour kNGraph{0x1F, 0x4E, 0x9A};
constexpr Colour kWater{0x1E, 0x7C, 0xD8};

// The scale's ticks along its right edge, by the step they mark; each metre's number stands
// just left of the longest.
constexpr double kMetreTick = 10;
constexpr double kHalfMetreTick = 6;
constexpr double kTenthTick = 3;
constexpr double kScaleNumberGap = 2;

// A layer's elevation, thickness and depth stand just above its boundary. Its name, a size
// larger, stands just above its middle with its code a line below, where the layer has room for
// both; a thinner layer with room for the name has it alone, in the middle.
constexpr double kValuesAboveBoundary = 2;
constexpr double kLayerNameSize = kTextSize + 1;
constexpr double kNameAboveMiddle = 1;
constexpr double kRoomForNameAndCode = 2 * kLineHeight + 2;
constexpr double kRoomForName = kTextSize + 1;

// A remark's depth is marked by a tick at the column's left edge; a remark placed off its depth
// is joined to it by a leader along the depth that bends to its first line. Its text stands
// clear of the column's edges.
constexpr double kRemarkTick = 4;
constexpr double kLeaderBend = 3;
constexpr double kLeaderEnd = 6;
constexpr double kPlacedOnDepth = 0.005;  // nearer its depth than this, a remark stands on it
// A note names a cut remark by its first words.
constexpr std::size_t kRemarkOpening = 12;

// An N value's point, and its value written beside it on the side the graph has room: right of
// the points up to seven tenths of the axis, left of those beyond.
constexpr double kNPointRadius = 2.5;
constexpr double kNValueGap = 5;
constexpr double kNValuesRightUpTo = kNAxisEnd * 0.7;

// Metres to the centimetre, as the sheet writes elevations and thicknesses.
Text Centimetres(double metres) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Hundredths(metres) + 0.0,
                                    std::chars_format::fixed, 2);
  const std::string digits(buffer, result.ptr);
  return digits == "-0.00" ? u"0.00" : Text(digits.begin(), digits.end());
}

// A remark's text stands clear of its column's edges.
double RemarkText(const SheetColumn& remarks) { return remarks.left + 2 * kPad; }
double RemarkWidth(const SheetColumn& remarks) { return remarks.Width() - 4 * kPad; }

// Within the water column, a level's mark (a line with a triangle standing on it, pointing down
// at the level) and its depth right of the mark; its date, below, takes the column's width.
SheetColumn WaterMark(const SheetColumn& water) { return {water.left + 2, water.left + 16}; }
SheetColumn WaterTriangle(const SheetColumn& water) { return {water.left + 4, water.left + 14}; }
SheetColumn WaterDepth(const SheetColumn& water) { return {WaterMark(water).right, water.right}; }

}  // namespace

// The body's kinds of piece in painting order: a later kind covers an earlier one. The layers'
// patterns lie over every fill; the boundaries, the readings and the column lines over both.
const SheetLayout::PieceKind SheetLayout::kPieceKinds[] = {
    {&SheetLayout::EachOf<&SheetLayout::layers_>, &SheetLayout::AddLayerFill},
    {&SheetLayout::EachOf<&SheetLayout::layers_>, &SheetLayout::AddLayerPattern},
    {&SheetLayout::EachLineBetweenMetres, &SheetLayout::AddGridRow},
    {&SheetLayout::Once, &SheetLayout::AddGridColumns},
    {&SheetLayout::EachMetre, &SheetLayout::AddScaleTicks},
    {&SheetLayout::EachMetre, &SheetLayout::AddScaleNumber},
    {&SheetLayout::EachOf<&SheetLayout::layers_>, &SheetLayout::AddBoundary},
    {&SheetLayout::EachOf<&SheetLayout::colours_>, &SheetLayout::AddColour},
    {&SheetLayout::EachLabelOf<&ExchangeColumns::classes>,
     &SheetLayout::AddLabel<&ExchangeColumns::classes>},
    {&SheetLayout::EachLabelOf<&ExchangeColumns::states>,
     &SheetLayout::AddLabel<&ExchangeColumns::states>},
    {&SheetLayout::EachOf<&SheetLayout::remarkRules_>, &SheetLayout::AddRemarkRule},
    {&SheetLayout::EachOf<&SheetLayout::remarks_>, &SheetLayout::AddRemark},
    {&SheetLayout::EachOf<&SheetLayout::water_>, &SheetLayout::AddWater},
    {&SheetLayout::EachOf<&SheetLayout::tests_>, &SheetLayout::AddTestRow},
    {&SheetLayout::Once, &SheetLayout::AddNLine},
    {&SheetLayout::EachOf<&SheetLayout::nPoints_>, &SheetLayout::AddNPoint},
    {&SheetLayout::EachOf<&SheetLayout::nValueTexts_>, &SheetLayout::AddNValue},
    {&SheetLayout::EachLabelOf<&ExchangeColumns::samples>,
     &SheetLayout::AddLabel<&ExchangeColumns::samples>},
    {&SheetLayout::EachLabelOf<&ExchangeColumns::tests>,
     &SheetLayout::AddLabel<&ExchangeColumns::tests>},
    {&SheetLayout::EachLabelOf<&ExchangeColumns::days>,
     &SheetLayout::AddLabel<&ExchangeColumns::days>},
    {&SheetLayout::Once, &SheetLayout::AddFrame},
};

SheetLayout::SheetLayout(const LogReading& reading, const RunReport& report, double unitsPerMetre,
                         std::optional<double> pageBottom)
    : reading_(reading), unitsPerMetre_(unitsPerMetre), pageBottom_(pageBottom) {
  for (const RegisteredName& name : report.registered) registered_.insert(name.name);
  groundElevation_ = MetresOf(TitleOf(reading).groundElevationValue);
  // The notes: the layers left out, the records of the exchange file's columns left out, what
  // the check met that does not stop a run, and the readings below the log's end.
  std::vector<Text> notes = ChooseLayers(report);
  limit_ = LimitOf();
  deepest_ = std::max(1.0, std::ceil(DeepestDepth()));
  notes.insert(notes.end(), reading.exchange.notes.begin(), reading.exchange.notes.end());
  exchange_ = ExchangeColumnsOf(reading.exchange, form_, unitsPerMetre_, BodyHeight(), notes);
  for (const RunProblem& problem : report.problems) {
    Text note = problem.message;
    std::replace(note.begin(), note.end(), u'\n', u' ');
    notes.push_back(std::move(note));
  }
  // The head, which holds the notes, is laid out with the remarks: its height moves the pages'
  // ends, which no remark's line crosses.
  PlaceReadings(notes);
  lowest_ = BodyHeight();
  for (const PieceKind& kind : kPieceKinds) AddPieces(kind);
}

// Each named layer from the bottom of the one above to its own depth; a depth that is no
// number, or above the bottom before it, leaves its layer out with a note.
std::vector<Text> SheetLayout::ChooseLayers(const RunReport& report) {
  std::vector<Text> notes;
  const OutputState state = report.Output(OutputFileId::X1).state;
  if (state == OutputState::SectionMissing || state == OutputState::CountZero) {
    notes.push_back(texts::kNoLayers);
  }
  double top = 0;
  Text topText = u"0";
  for (std::size_t i = 0; i < reading_.layers.size(); ++i) {
    const LayerReading& layer = reading_.layers[i];
    const std::optional<double> depth = MetresOf(layer.depth);
    if (!depth) {
      notes.push_back(texts::DepthNotNumber(i + 1, layer.name, layer.depth));
    } else if (*depth > kDeepestDrawnMetres) {
      notes.push_back(texts::DepthTooDeep(i + 1, layer.name, layer.depth));
    } else if (*depth < top) {
      notes.push_back(texts::DepthAbove(i + 1, layer.name, layer.depth, topText));
    } else {
      layers_.push_back({top, *depth, 0, &layer, &SoilFamilyOf(layer.name)});
      top = *depth;
      topText = layer.depth;
    }
  }
  return notes;
}

DepthLimit SheetLayout::LimitOf() const {
  std::optional<LogEnd> deepestLayer;
  if (!layers_.empty()) {
    deepestLayer = LogEnd{layers_.back().bottom, TrimSpaces(layers_.back().reading->depth)};
  }
  return {LogEndOf(reading_.header.totalLength, std::move(deepestLayer)), groundElevation_};
}

// A reading's depth where the sheet draws it: a number from the surface down to the log's end.
std::optional<double> SheetLayout::DrawnDepth(TextView depth) const {
  const std::optional<double> metres = MetresOf(depth);
  if (!metres || *metres < 0 || !limit_.Holds(*metres)) return std::nullopt;
  return metres;
}

// The same, with a note for a reading below the end, of the kind the note names.
std::optional<double> SheetLayout::NotedDepth(TextView depth, TextView kind,
                                              std::vector<Text>& notes) const {
  const std::optional<double> metres = MetresOf(depth);
  if (metres && !limit_.Holds(*metres)) notes.push_back(limit_.Note(kind, depth));
  return DrawnDepth(depth);
}

double SheetLayout::DeepestDepth() const {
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

// Where each reading's marks stand. A text that would cover the one above it in its column
// stands below it instead, so each column is placed from the top down, once.
void SheetLayout::PlaceReadings(std::vector<Text>& notes) {
  double free = 0;
  for (PlacedLayer& layer : layers_) {
    layer.baseline = std::max(Y(layer.bottom) - kValuesAboveBoundary, free + kTextSize);
    free = layer.baseline;
  }
  for (const RangeReading& range : reading_.ranges) {
    const std::optional<double> depth = NotedDepth(range.depth, texts::kColour, notes);
    const std::optional<double> top = DrawnDepth(range.top);
    if (depth && top && *depth >= *top) colours_.push_back({&range, *top, *depth});
  }
  PlaceWater(notes);
  free = 0;
  std::set<std::pair<double, double>> spots;
  std::set<std::tuple<double, double, Text>> written;
  for (std::size_t i = 0; i < reading_.nValues.size(); ++i) {
    const DepthText& record = reading_.nValues[i];
    const std::optional<double> depth = NotedDepth(record.depth, texts::kPenetrationTest, notes);
    if (!depth) continue;
    const double baseline = std::max(Y(*depth) + kTextMiddle, free + kLineHeight);
    free = baseline;
    tests_.push_back({i, baseline});
    const std::optional<double> n = MetresOf(record.text);
    if (!n) continue;
    const Point at{NGraphX(Column(ColumnKind::NGraph), *n), Y(*depth)};
    const double x = Hundredths(at.x);
    const double y = Hundredths(at.y);
    if (spots.insert({x, y}).second) nPoints_.push_back(nValues_.size());
    if (written.insert({x, y, record.text}).second) nValueTexts_.push_back(nValues_.size());
    nValues_.push_back({&record, at});
  }
  nValuesDownward_ =
      std::is_sorted(nValues_.begin(), nValues_.end(),
                     [](const PlacedN& a, const PlacedN& b) { return a.at.y < b.at.y; });
  PlaceRemarkColumn(notes);
}

// The frames' lines, and the remarks' paragraphs in depth order from the top of the column
// down to the log's end, or the body's where the log does not tell its end.
void SheetLayout::PlaceRemarkColumn(std::vector<Text>& notes) {
  for (const Text& rule : reading_.exchange.remarkRules) {
    if (const auto depth = NotedDepth(rule, texts::kRemarkRule, notes)) {
      remarkRules_.push_back(Y(*depth));
    }
  }
  std::sort(remarkRules_.begin(), remarkRules_.end());
  std::vector<RemarkParagraph> paragraphs;
  for (const DepthText& remark : reading_.remarks) {
    const std::optional<double> depth = MetresOf(remark.depth);
    if (!depth || *depth < 0) continue;
    for (RemarkParagraph& paragraph : RemarkParagraphs(*depth, remark.depth, remark.text)) {
      if (NotedDepth(paragraph.written, texts::kRemarks, notes)) {
        paragraphs.push_back(std::move(paragraph));
      }
    }
  }
  paragraphs_ = InDepthOrder(std::move(paragraphs));
  const double end = std::min(limit_.End() ? Y(*limit_.End()) : BodyHeight(), BodyHeight());
  // The notes of cut remarks stand above the first page's body and may move its end: the
  // remarks are placed again for the pages that makes, a few times at most.
  // Each try places them for the pages of the head the try before ended with.
  const std::size_t noted = notes.size();
  head_ = LayOutHead(form_, reading_, notes);
  constexpr int kTries = 3;
  for (int tryCount = 0; tryCount < kTries; ++tryCount) {
    const PageBands placedFor = Bands();
    const std::vector<double> breaks = PageBreaks(end);
    std::vector<double> edges;
    std::merge(remarkRules_.begin(), remarkRules_.end(), breaks.begin(), breaks.end(),
               std::back_inserter(edges));
    remarks_ = PlaceRemarks(paragraphs_,
                            {unitsPerMetre_, RemarkWidth(Column(ColumnKind::Remarks)), end, edges});
    notes.resize(noted);
    for (const PlacedParagraph& remark : remarks_) {
      if (!remark.cut) continue;
      Text opening = remark.paragraph->text.substr(0, kRemarkOpening);
      std::replace(opening.begin(), opening.end(), u'\\', u' ');
      notes.push_back(texts::RemarkCut(remark.paragraph->written, opening));
    }
    head_ = LayOutHead(form_, reading_, notes);
    if (!pageBottom_ || Bands().first == placedFor.first) break;
  }
}

// Each level's marker at its height, above the surface for one above the ground; their labels
// down the column in depth order, clear of the markers. A mark drawn where the same mark stands
// already adds no ink: a log that measures thousands of levels within a few metres gets each
// height's mark once, and each its label.
void SheetLayout::PlaceWater(std::vector<Text>& notes) {
  std::vector<const WaterLevelReading*> levels;
  std::vector<double> depths;
  for (const WaterLevelReading& water : reading_.waterLevels) {
    const std::optional<double> depth = MetresOf(water.depth);
    if (!depth) continue;
    if (!limit_.Holds(*depth)) {
      notes.push_back(limit_.WaterNote(water.depth, *depth));
      continue;
    }
    levels.push_back(&water);
    depths.push_back(*depth);
  }
  std::vector<std::size_t> order(levels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return depths[a] < depths[b]; });
  std::vector<double> markers;
  for (const std::size_t i : order) markers.push_back(MarkerHeight(depths[i], unitsPerMetre_));
  const std::vector<double> labels = PlaceWaterLabels(markers);
  std::set<double> marked;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const double y = markers[k];
    water_.push_back({levels[order[k]], y, labels[k], marked.insert(Hundredths(y)).second});
  }
}

PageBands SheetLayout::Bands() const {
  // Whole metres a page holds, at least one however small the paper.
  const auto band = [&](double depthTop) {
    return std::max(1.0, std::floor((pageBottom_.value_or(0) - depthTop) / unitsPerMetre_)) *
           unitsPerMetre_;
  };
  const double headTop = kSheetMargin + head_.titleHeight;
  const double firstTop = headTop + head_.notesHeight + kHeadingHeight;
  const double otherTop = headTop + kHeadingHeight;
  return {firstTop, band(firstTop), otherTop, band(otherTop)};
}

// Where the pages break the body above end; none on a sheet of one piece.
std::vector<double> SheetLayout::PageBreaks(double end) const {
  std::vector<double> breaks;
  if (!pageBottom_) return breaks;
  const PageBands bands = Bands();
  for (double y = bands.first; y < end; y += bands.other) breaks.push_back(y);
  return breaks;
}

// Numbers the kind's pieces on from those before, each spanning the heights its shapes reach.
void SheetLayout::AddPieces(const PieceKind& kind) {
  firstPieces_.push_back(spans_.size());
  std::vector<DrawnShape> shapes;
  const std::size_t count = (this->*kind.count)();
  for (std::size_t index = 0; index < count; ++index) {
    shapes.clear();
    SheetPen pen(shapes);
    (this->*kind.add)(index, kEveryHeight, pen);
    lowest_ = std::max(lowest_, pen.Lowest());
    Span span{kEveryHeight.bottom, kEveryHeight.top};
    for (const DrawnShape& shape : shapes) {
      const Box bounds = BoundsOf(shape);
      span = {std::min(span.top, bounds.top), std::max(span.bottom, bounds.bottom)};
    }
    spans_.push_back(shapes.empty() ? Span{} : span);
  }
}

void SheetLayout::AddPiece(std::size_t piece, Span heights, std::vector<DrawnShape>& shapes) const {
  const auto kind = static_cast<std::size_t>(
      std::upper_bound(firstPieces_.begin(), firstPieces_.end(), piece) - firstPieces_.begin() - 1);
  SheetPen pen(shapes);
  (this->*kPieceKinds[kind].add)(piece - firstPieces_[kind], heights, pen);
}

// Each layer's fill, then (in pieces of their own, over every fill) its family's pattern with
// the marks of the soils its name mixes in.
void SheetLayout::AddLayerFill(std::size_t index, Span, SheetPen& pen) const {
  const PlacedLayer& layer = layers_[index];
  const SheetColumn column = Column(ColumnKind::Log);
  pen.Add(DrawnRect{{column.left, Y(layer.top), column.right, Y(layer.bottom)},
                    layer.family->fill,
                    std::nullopt,
                    1});
}

void SheetLayout::AddLayerPattern(std::size_t index, Span heights, SheetPen& pen) const {
  const PlacedLayer& layer = layers_[index];
  const SheetColumn column = Column(ColumnKind::Log);
  std::vector<DrawnShape> marks;
  AddPattern(layer.family->family, SoilMixesOf(layer.reading->name),
             {column.left, Y(layer.top), column.right, Y(layer.bottom)}, marks, heights);
  for (DrawnShape& mark : marks) pen.Add(std::move(mark));
}

// A line each metre across the N graph, one at each tick down it.
void SheetLayout::AddGridRow(std::size_t line, Span, SheetPen& pen) const {
  const double y = Y(static_cast<double>(line + 1));
  const SheetColumn graph = Column(ColumnKind::NGraph);
  pen.Line({graph.left, y}, {graph.right, y}, kGrid, kThinLine);
}

void SheetLayout::AddGridColumns(std::size_t, Span, SheetPen& pen) const {
  const SheetColumn graph = Column(ColumnKind::NGraph);
  for (const int n : kNAxisTicks) {
    const double x = NGraphX(graph, n);
    pen.Line({x, Y(0)}, {x, BodyHeight()}, kGrid, kThinLine);
  }
}

// Ticks each 0.1 m along the scale column's right edge, longer at half and whole metres, one
// path a metre.
void SheetLayout::AddScaleTicks(std::size_t metre, Span, SheetPen& pen) const {
  const double edge = Column(ColumnKind::Scale).right;
  const auto top = static_cast<double>(metre);
  std::vector<Point> ticks;
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const double y = Y(top + tenth / 10.0);
    const double length = tenth % 10 == 0 ? kMetreTick : tenth == 5 ? kHalfMetreTick : kTenthTick;
    ticks.insert(ticks.end(), {{edge, y}, {edge - length, y}, {edge, y}});
  }
  pen.Add(DrawnPath{std::move(ticks), std::nullopt, kBlack, kThinLine, false});
}

void SheetLayout::AddScaleNumber(std::size_t line, Span, SheetPen& pen) const {
  const int metre = static_cast<int>(line) + 1;
  const double right = Column(ColumnKind::Scale).right - kMetreTick - kScaleNumberGap;
  pen.Write(right, Y(metre) + kTextMiddle, Digits(metre), kSmallSize, TextAnchor::End);
}

// The boundary across the elevation, thickness, depth, column and soil columns, with those three
// values written above it (below the one before, where layers are thin); the name and code in
// the middle of the layer.
void SheetLayout::AddBoundary(std::size_t index, Span, SheetPen& pen) const {
  const PlacedLayer& layer = layers_[index];
  const double top = Y(layer.top);
  const double bottom = Y(layer.bottom);
  const SheetColumn soil = Column(ColumnKind::SoilName);
  pen.Line({Column(ColumnKind::Elevation).left, bottom}, {soil.right, bottom});
  if (groundElevation_) {
    pen.WriteIn(Column(ColumnKind::Elevation), layer.baseline,
                Centimetres(*groundElevation_ - layer.bottom), kTextSize, TextAnchor::End);
  }
  pen.WriteIn(Column(ColumnKind::Thickness), layer.baseline, Centimetres(layer.bottom - layer.top),
              kTextSize, TextAnchor::End);
  pen.WriteIn(Column(ColumnKind::Depth), layer.baseline, TrimSpaces(layer.reading->depth),
              kTextSize, TextAnchor::End);

  const double height = bottom - top;
  const double middle = (top + bottom) / 2;
  const Text code =
      texts::SoilCode(TrimSpaces(layer.reading->code), registered_.count(layer.reading->name));
  // A name too wide for the column takes more lines where the layer has room for them.
  std::vector<Text> lines =
      FlowedLines(layer.reading->name, soil.Width() - 2 * kPad, kLayerNameSize);
  const auto moreOf = [&] { return static_cast<double>(lines.size()) * kLineHeight - kLineHeight; };
  if (lines.empty() || height < kRoomForNameAndCode + moreOf()) lines = {layer.reading->name};
  const double more = moreOf();
  if (height >= kRoomForNameAndCode + more) {
    double baseline = middle - kNameAboveMiddle - more / 2;
    for (Text& line : lines) {
      pen.WriteIn(soil, baseline, std::move(line), kLayerNameSize, TextAnchor::Start);
      baseline += kLineHeight;
    }
    pen.Add(DrawnText{{soil.left + kPad, baseline + kNameAboveMiddle},
                      code,
                      kSmallSize,
                      TextAnchor::Start,
                      false,
                      kGrey});
  } else if (height >= kRoomForName) {
    pen.WriteIn(soil, middle + kCellTextMiddle, layer.reading->name, kTextSize, TextAnchor::Start);
  }
}

// The colour in the middle of the records it spans, its end marked across the column.
void SheetLayout::AddColour(std::size_t index, Span, SheetPen& pen) const {
  const PlacedColour& colour = colours_[index];
  const SheetColumn column = Column(ColumnKind::Colour);
  pen.Line({column.left, Y(colour.depth)}, {column.right, Y(colour.depth)});
  const std::vector<Text> lines =
      WrappedLines(colour.reading->text, column.Width() - 2 * kPad, kSmallSize);
  const double room = (colour.depth - colour.top) * unitsPerMetre_;
  if (room < kLineHeight * static_cast<double>(lines.size())) return;
  double baseline = Y((colour.top + colour.depth) / 2) + kTextMiddle -
                    (static_cast<double>(lines.size()) - 1) * kLineHeight / 2;
  for (const Text& line : lines) {
    pen.WriteIn(column, baseline, line, kSmallSize);
    baseline += kLineHeight;
  }
}

void SheetLayout::AddRemarkRule(std::size_t index, Span, SheetPen& pen) const {
  const double y = remarkRules_[index];
  const SheetColumn column = Column(ColumnKind::Remarks);
  pen.Line({column.left, y}, {column.right, y});
}

// The paragraph's lines from where it was placed; a paragraph off its depth is joined to it by a
// leader line.
void SheetLayout::AddRemark(std::size_t index, Span, SheetPen& pen) const {
  const PlacedParagraph& remark = remarks_[index];
  if (remark.lines.empty()) return;
  const SheetColumn column = Column(ColumnKind::Remarks);
  const double left = column.left;
  const double first = remark.lines.front().baseline;
  if (std::abs(first - remark.size - remark.y) > kPlacedOnDepth) {
    const double middle = first - remark.size * kTextMiddle / kTextSize;
    pen.Add(DrawnPath{{{left, remark.y}, {left + kLeaderBend, remark.y}, {left + kLeaderEnd, middle}},
                      std::nullopt,
                      kBlack,
                      kThinLine,
                      false});
  } else {
    pen.Line({left, remark.y}, {left + kRemarkTick, remark.y}, kBlack, kThinLine);
  }
  for (const PlacedRemarkLine& line : remark.lines) {
    pen.Write(RemarkText(column), line.baseline, line.text, remark.size);
  }
}

// A mark at the level, where no earlier level marked the same height, with its depth and date.
void SheetLayout::AddWater(std::size_t index, Span, SheetPen& pen) const {
  const PlacedWater& water = water_[index];
  const SheetColumn column = Column(ColumnKind::Water);
  const SheetColumn mark = WaterMark(column);
  const SheetColumn triangle = WaterTriangle(column);
  const double y = water.y;
  if (water.marked) {
    const double top = y - kWaterTriangleHeight;
    pen.Line({mark.left, y}, {mark.right, y}, kWater);
    pen.Add(DrawnPath{{{triangle.left, top}, {triangle.right, top}, {triangle.Middle(), y}},
                      kWater,
                      kWater,
                      1,
                      true});
  }
  const WaterLevelReading& reading = *water.reading;
  pen.WriteIn(WaterDepth(column), water.label - kLabelBaselineRise, TrimSpaces(reading.depth),
              kTextSize, TextAnchor::Start);
  pen.WriteIn(column, water.label + kLineHeight - kLabelBaselineRise,
              texts::Date(TrimSpaces(reading.date.year), TrimSpaces(reading.date.month),
                          TrimSpaces(reading.date.day)),
              kSmallSize, TextAnchor::Start);
}

// The test's row: its depth, the blows of each 10 cm and blows/penetration.
void SheetLayout::AddTestRow(std::size_t index, Span, SheetPen& pen) const {
  const PlacedTest& test = tests_[index];
  pen.WriteIn(Column(ColumnKind::TestDepth), test.baseline, reading_.nValues[test.index].depth,
              kTextSize, TextAnchor::End);
  if (test.index >= reading_.blows.size()) return;
  const BlowReadings& blows = reading_.blows[test.index];
  for (std::size_t k = 0; k < kBlowParts; ++k) {
    pen.WriteIn(Unpadded(BlowPart(Column(ColumnKind::Blows), k)), test.baseline,
                blows.increments[k], kTextSize);
  }
  const bool penetrationGiven = blows.whole.find(u'/') != Text::npos;
  pen.WriteIn(Column(ColumnKind::BlowsPer), test.baseline,
              penetrationGiven || blows.whole.empty() ? blows.whole : blows.whole + u"/30",
              kTextSize);
}

// The N values joined in the order of the tests: a path for each stretch of joins that reaches
// the heights.
void SheetLayout::AddNLine(std::size_t, Span heights, SheetPen& pen) const {
  if (nValues_.size() < 2) return;
  std::vector<Point> points;
  const auto finish = [&] {
    if (points.size() > 1) pen.Add(DrawnPath{std::move(points), std::nullopt, kNGraph, 1, false});
    points.clear();
  };
  // Tests in depth order, as logs give them, join downward: the joins that reach the heights
  // are found by search, so a page costs its own joins and not the whole log's.
  std::size_t first = 0;
  std::size_t end = nValues_.size() - 1;
  if (nValuesDownward_) {
    const auto below = [](const PlacedN& n, double y) { return n.at.y < y; };
    first = static_cast<std::size_t>(
        std::lower_bound(nValues_.begin() + 1, nValues_.end(), heights.top, below) -
        nValues_.begin() - 1);
    const auto above = [](double y, const PlacedN& n) { return y < n.at.y; };
    end = static_cast<std::size_t>(
        std::upper_bound(nValues_.begin() + static_cast<std::ptrdiff_t>(first), nValues_.end() - 1,
                         heights.bottom, above) -
        nValues_.begin());
  }
  for (std::size_t i = first; i < end; ++i) {
    const Point p = nValues_[i].at;
    const Point q = nValues_[i + 1].at;
    if (std::max(p.y, q.y) < heights.top || std::min(p.y, q.y) > heights.bottom) {
      finish();
      continue;
    }
    if (points.empty()) points.push_back(p);
    points.push_back(q);
  }
  finish();
}

void SheetLayout::AddNPoint(std::size_t index, Span, SheetPen& pen) const {
  pen.Add(DrawnCircle{nValues_[nPoints_[index]].at, kNPointRadius, kNGraph});
}

void SheetLayout::AddNValue(std::size_t index, Span, SheetPen& pen) const {
  const PlacedN& n = nValues_[nValueTexts_[index]];
  const bool right = n.at.x < NGraphX(Column(ColumnKind::NGraph), kNValuesRightUpTo);
  pen.Add(DrawnText{{right ? n.at.x + kNValueGap : n.at.x - kNValueGap, n.at.y + kTextMiddle},
                    n.reading->text,
                    kSmallSize,
                    right ? TextAnchor::Start : TextAnchor::End,
                    false,
                    kNGraph});
}

// The column lines and the outline from depth 0 down, over the fills they touch.
void SheetLayout::AddFrame(std::size_t, Span, SheetPen& pen) const {
  const double bottom = BodyHeight();
  pen.ColumnLines(form_, {Y(0), Y(0), Y(0)}, bottom);
  pen.Add(DrawnRect{{form_.Left(), Y(0), form_.Right(), bottom}, std::nullopt, kBlack, 1});
}

}  // namespace koris
