#include "drawing/log_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "drawing/drawing_texts.h"
#include "drawing/soil_families.h"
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

constexpr double kMargin = 16;
constexpr double kScaleRight = 66;
constexpr double kColumnLeft = 70;
constexpr double kColumnRight = 130;
constexpr double kNameLeft = 136;
constexpr double kRangeLeft = 300;
constexpr double kGraphLeft = 420;
constexpr double kGraphRight = 620;
constexpr double kNAxisEnd = 50;
constexpr double kWaterLeft = 640;
constexpr double kRemarksLeft = 760;
constexpr double kNarrowestWidth = 1040;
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

Text JoinedItems(const std::vector<Text>& items) {
  Text line;
  for (const Text& item : items) {
    if (item.empty()) continue;
    if (!line.empty()) line += u"\u3000\u3000";
    line += item;
  }
  return line;
}

Text Labelled(TextView label, const Text& value, TextView unit = {}) {
  if (value.empty()) return {};
  return Text(label) + u" " + value + Text(unit);
}

// The parts as the files carry them, padded to their widths.
Text DateOf(const DateParts& date) {
  return texts::Date(TrimSpaces(date.year), TrimSpaces(date.month), TrimSpaces(date.day));
}

struct DrawnLayer {
  double top = 0;
  double bottom = 0;
  const LayerReading* reading = nullptr;
  const SoilFamilyEntry* family = nullptr;
};

class Layout {
 public:
  Layout(const LogReading& reading, const RunReport& report) : reading_(reading) {
    for (const RegisteredName& name : report.registered) registered_.insert(name.name);
    // What the check met that does not stop a run is said on the drawing too.
    for (const RunProblem& problem : report.problems) {
      Text note = problem.message;
      std::replace(note.begin(), note.end(), u'\n', u' ');
      problems_.push_back(std::move(note));
    }
    const OutputState layers = report.Output(OutputFileId::X1).state;
    noLayerSection_ = layers == OutputState::SectionMissing || layers == OutputState::CountZero;
  }

  LogDrawing Make() {
    ChooseLayers();
    drawing_.unitsPerMetre = kUnitsPerMetre;
    double y = TitleBlock(kMargin);
    y = Notes(y);
    drawing_.depthTop = Headings(y);
    deepest_ = std::max(1.0, std::ceil(DeepestDepth()));
    const double bottom = Y(deepest_);
    Grid(bottom);
    Layers();
    Ranges();
    DepthScale(bottom);
    NValues();
    WaterLevels();
    Remarks();
    drawing_.height = bottom + kMargin;
    drawing_.width = std::max(kNarrowestWidth, widest_ + kMargin);
    return std::move(drawing_);
  }

 private:
  double Y(double depth) const { return drawing_.depthTop + depth * kUnitsPerMetre; }

  void Add(DrawnShape shape) {
    if (const auto* text = std::get_if<DrawnText>(&shape)) {
      widest_ = std::max(widest_, BoundsOf(*text).right);
    }
    drawing_.shapes.push_back(std::move(shape));
  }

  void Write(double x, double y, Text text, double size, TextAnchor anchor = TextAnchor::Start,
             Colour colour = kBlack, bool bold = false) {
    Add(DrawnText{{x, y}, std::move(text), size, anchor, bold, colour});
  }

  void Line(Point from, Point to, Colour colour, double width = 1) {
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

  double TitleBlock(double y) {
    const HeaderReading& header = reading_.header;
    const Text title = TrimSpaces(header.surveyName);
    if (!title.empty()) {
      Write(kMargin, y + 18, title, 18, TextAnchor::Start, kBlack, true);
      y += 28;
    }
    const Text datum = TrimSpaces(header.elevationDatum);
    const Text elevation =
        datum + (datum.empty() ? u"" : u" ") + TrimSpaces(header.groundElevation);
    std::vector<Text> lines = {
        JoinedItems({Labelled(texts::kBoringName, TrimSpaces(header.boringName)),
                     Labelled(texts::kElevation, elevation, elevation.empty() ? u"" : u" m"),
                     Labelled(texts::kTotalLength, TrimSpaces(header.totalLength), u" m")}),
        JoinedItems({TrimSpaces(header.client), TrimSpaces(header.siteAddress)})};
    // A period shows when its month or day is known; the year alone is the era rule's guess.
    const auto known = [](const DateParts& date) {
      return !TrimSpaces(date.month).empty() || !TrimSpaces(date.day).empty();
    };
    if (known(header.surveyStart)) {
      Text period = DateOf(header.surveyStart);
      if (known(header.surveyEnd)) period += u"\uFF5E" + DateOf(header.surveyEnd);
      lines.push_back(Labelled(texts::kPeriod, period));
    }
    for (const Text& line : lines) {
      if (line.empty()) continue;
      Write(kMargin, y + 13, line, 12);
      y += 18;
    }
    return Legend(y + 4);
  }

  // The families the column shows, each with its fill.
  double Legend(double y) {
    std::set<const SoilFamilyEntry*> shown;
    for (const DrawnLayer& layer : layers_) shown.insert(layer.family);
    if (shown.empty()) return y;
    double x = kMargin;
    for (const SoilFamilyEntry& family : SoilFamilies()) {
      if (!shown.count(&family)) continue;
      Add(DrawnRect{{x, y, x + 12, y + 12}, family.fill, kBlack, 1});
      Write(x + 16, y + 11, family.name, 11);
      x += 28 + 11 * static_cast<double>(TextView(family.name).size());
    }
    return y + 20;
  }

  double Notes(double y) {
    for (std::size_t i = 0; i < notes_.size() && i < kNotesShown; ++i) {
      Write(kMargin, y + 12, notes_[i], 11, TextAnchor::Start, kNote);
      y += 16;
    }
    if (notes_.size() > kNotesShown) {
      Write(kMargin, y + 12, texts::MoreNotes(notes_.size() - kNotesShown), 11, TextAnchor::Start,
            kNote);
      y += 16;
    }
    return y;
  }

  double Headings(double y) {
    const double baseline = y + 16;
    Write(kMargin, baseline, texts::kDepth, 12, TextAnchor::Start, kBlack, true);
    Write((kColumnLeft + kColumnRight) / 2, baseline, texts::kColumn, 12, TextAnchor::Middle,
          kBlack, true);
    Write(kNameLeft, baseline, texts::kSoilName, 12, TextAnchor::Start, kBlack, true);
    Write(kRangeLeft, baseline, texts::kRange, 12, TextAnchor::Start, kBlack, true);
    Write(kGraphLeft, baseline, texts::kNValue, 12, TextAnchor::Start, kBlack, true);
    Write(kWaterLeft, baseline, texts::kWaterLevel, 12, TextAnchor::Start, kBlack, true);
    Write(kRemarksLeft, baseline, texts::kRemarks, 12, TextAnchor::Start, kBlack, true);
    for (int n = 0; n <= 50; n += 10) {
      const std::string digits = std::to_string(n);
      Write(GraphX(n), y + 32, Text(digits.begin(), digits.end()), 10, TextAnchor::Middle, kGrey);
    }
    Line({kMargin, y + 38}, {kNarrowestWidth - kMargin, y + 38}, kBlack);
    return y + 46;
  }

  static double GraphX(double n) {
    return kGraphLeft + std::clamp(n, 0.0, kNAxisEnd) * (kGraphRight - kGraphLeft) / kNAxisEnd;
  }

  // A line each metre across the graph, one each ten blows down it.
  void Grid(double bottom) {
    for (int metre = 1; metre <= static_cast<int>(deepest_); ++metre) {
      Line({kGraphLeft, Y(metre)}, {kGraphRight, Y(metre)}, kGrid);
    }
    for (int n = 10; n < 50; n += 10) Line({GraphX(n), Y(0)}, {GraphX(n), bottom}, kGrid);
    Add(DrawnRect{{kGraphLeft, Y(0), kGraphRight, bottom}, std::nullopt, kGrey, 1});
  }

  // Every fill before any boundary: a layer's fill starts where the boundary above it lies, and
  // would cover half of it.
  void Layers() {
    for (const DrawnLayer& layer : layers_) {
      Add(DrawnRect{{kColumnLeft, Y(layer.top), kColumnRight, Y(layer.bottom)},
                    layer.family->fill,
                    std::nullopt,
                    1});
    }
    for (const DrawnLayer& layer : layers_) {
      const double top = Y(layer.top);
      const double bottom = Y(layer.bottom);
      Line({kColumnLeft, bottom}, {kGraphLeft, bottom}, kBlack);
      const double height = bottom - top;
      const double middle = (top + bottom) / 2;
      const Text code =
          texts::SoilCode(TrimSpaces(layer.reading->code), registered_.count(layer.reading->name));
      if (height >= 30) {
        Write(kNameLeft, middle - 1, layer.reading->name, 12);
        Write(kNameLeft, middle + 13, code, 10, TextAnchor::Start, kGrey);
      } else if (height >= 11) {
        Write(kNameLeft, middle + 4, layer.reading->name, std::min(12.0, height - 1));
      }
    }
  }

  // Each range text in the middle of the records it spans.
  void Ranges() {
    for (const RangeReading& range : reading_.ranges) {
      const std::optional<double> depth = DrawnDepth(range.depth);
      const std::optional<double> top = DrawnDepth(range.top);
      if (!depth || !top || (*depth - *top) * kUnitsPerMetre < 8) continue;
      // A bracket shows how far the range reaches.
      Add(DrawnPath{{{kRangeLeft - 2, Y(*top) + 3},
                     {kRangeLeft - 6, Y(*top) + 3},
                     {kRangeLeft - 6, Y(*depth) - 3},
                     {kRangeLeft - 2, Y(*depth) - 3}},
                    std::nullopt,
                    kGrey,
                    1,
                    false});
      if ((*depth - *top) * kUnitsPerMetre < 11) continue;
      Write(kRangeLeft + 2, Y((*top + *depth) / 2) + 4, range.text, 12);
    }
  }

  void DepthScale(double bottom) {
    Add(DrawnRect{{kColumnLeft, Y(0), kColumnRight, bottom}, std::nullopt, kBlack, 1});
    Line({kScaleRight, Y(0)}, {kScaleRight, bottom}, kBlack);
    for (int metre = 0; metre <= static_cast<int>(deepest_); ++metre) {
      Line({kScaleRight - 6, Y(metre)}, {kScaleRight, Y(metre)}, kBlack);
      const std::string digits = std::to_string(metre);
      Write(kScaleRight - 9, Y(metre) + 4, Text(digits.begin(), digits.end()), 10, TextAnchor::End);
    }
  }

  // The points joined in the order of the records; a value beyond the axis stands at its edge
  // with its number.
  void NValues() {
    std::vector<Point> points;
    std::vector<DrawnText> beyond;
    for (const DepthText& record : reading_.nValues) {
      const std::optional<double> depth = DrawnDepth(record.depth);
      const std::optional<double> n = NumberOf(record.text);
      if (!depth || !n) continue;
      const Point at{GraphX(*n), Y(*depth)};
      points.push_back(at);
      if (*n > kNAxisEnd) {
        beyond.push_back({{at.x + 6, at.y + 4}, record.text, 10, TextAnchor::Start, false, kBlack});
      } else if (*n < 0) {
        beyond.push_back({{at.x - 6, at.y + 4}, record.text, 10, TextAnchor::End, false, kBlack});
      }
    }
    if (points.size() > 1) Add(DrawnPath{points, std::nullopt, kNGraph, 1.5, false});
    for (const Point& at : points) Add(DrawnCircle{at, 3, kNGraph});
    for (DrawnText& label : beyond) Add(std::move(label));
  }

  // A label that would cover the one above stands below it instead.
  void WaterLevels() {
    double free = 0;
    for (const WaterLevelReading& water : reading_.waterLevels) {
      const std::optional<double> depth = DrawnDepth(water.depth);
      if (!depth) continue;
      const double y = Y(*depth);
      Line({kWaterLeft, y}, {kWaterLeft + 28, y}, kWater);
      Add(DrawnPath{{{kWaterLeft + 8, y - 10}, {kWaterLeft + 20, y - 10}, {kWaterLeft + 14, y}},
                    kWater,
                    kWater,
                    1,
                    true});
      const double label = std::max(y, free + 11);
      free = label + 15;
      Write(kWaterLeft + 32, label - 2, TrimSpaces(water.depth) + u" m", 11);
      Write(kWaterLeft + 32, label + 11, DateOf(water.date), 10, TextAnchor::Start, kGrey);
    }
  }

  // Each remark from its depth down, a line of text for each of its lines, the first just below
  // the depth (clear of the headings' line at depth 0); a remark that would cover the one above
  // starts below it.
  void Remarks() {
    double free = 0;
    for (const DepthText& remark : reading_.remarks) {
      const std::optional<double> depth = DrawnDepth(remark.depth);
      if (!depth) continue;
      const double y = Y(*depth);
      Line({kRemarksLeft - 8, y}, {kRemarksLeft - 2, y}, kBlack);
      double baseline = std::max(y + 11, free + 14);
      TextView rest = remark.text;
      while (true) {
        const std::size_t cut = rest.find(u'\\');
        Write(kRemarksLeft, baseline, Text(rest.substr(0, cut)), 11);
        if (cut == TextView::npos) break;
        rest.remove_prefix(cut + 1);
        baseline += 14;
      }
      free = baseline;
    }
  }

  const LogReading& reading_;
  std::set<Text> registered_;
  bool noLayerSection_ = false;
  std::vector<DrawnLayer> layers_;
  std::vector<Text> notes_;
  std::vector<Text> problems_;
  double deepest_ = 1;
  double widest_ = 0;
  LogDrawing drawing_;
};

}  // namespace

LogDrawing LayOutLog(const LogReading& reading, const RunReport& report) {
  return Layout(reading, report).Make();
}

}  // namespace koris
