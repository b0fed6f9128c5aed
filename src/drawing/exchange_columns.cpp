#include "drawing/exchange_columns.h"

#include <algorithm>
#include <optional>

#include "drawing/depth_limit.h"
#include "drawing/depth_numbers.h"
#include "drawing/drawing_texts.h"
#include "drawing/flowed_lines.h"

namespace koris {
namespace {

namespace texts = drawing_texts;

struct Interval {
  double top = 0;
  double bottom = 0;
};

// A depth the sheet can draw: a number from the surface to the deepest any sheet goes.
std::optional<double> DrawnDepth(TextView text) {
  const std::optional<double> depth = MetresOf(text);
  if (!depth || *depth < 0 || *depth > kDeepestDrawnMetres) return std::nullopt;
  return depth;
}

// Where the records stand on a sheet whose body ends at its deepest other reading: a record that
// starts below it is left out with a note and one that ends below it is cut there, so that a
// mistyped depth (505.00 for 5.05) does not run the sheet on past its log.
class Depths {
 public:
  Depths(double unitsPerMetre, double bodyHeight, std::vector<Text>& notes)
      : unitsPerMetre_(unitsPerMetre), bodyHeight_(bodyHeight), notes_(notes) {}

  // An interval from its top to its bottom, or a depth where the bottom is not given; nothing
  // where a depth cannot be drawn or the bottom stands above the top.
  std::optional<Interval> Of(TextView record, TextView top, TextView bottom) const {
    const std::optional<double> from = DrawnDepth(top);
    if (!from) return std::nullopt;
    const std::optional<double> to = bottom.empty() ? from : DrawnDepth(bottom);
    if (!to || *to < *from) return std::nullopt;
    if (*from * unitsPerMetre_ > bodyHeight_) {
      notes_.push_back(texts::BelowTheSheet(record, top));
      return std::nullopt;
    }
    return Interval{*from * unitsPerMetre_, std::min(*to * unitsPerMetre_, bodyHeight_)};
  }

 private:
  double unitsPerMetre_;
  double bodyHeight_;
  std::vector<Text>& notes_;
};

Text Range(TextView top, TextView bottom) {
  return bottom.empty() ? Text(top) : Text(top) + u"-" + Text(bottom);
}

Text Joined(std::initializer_list<TextView> words) {
  Text joined;
  for (const TextView word : words) {
    if (word.empty()) continue;
    if (!joined.empty()) joined += u' ';
    joined += word;
  }
  return joined;
}

// An in-situ test's depth and main result: the quantity by the convention's symbol, with its
// unit; an other test's result after its name.
Text InSituText(const InSituReading& test) {
  const TextView symbol = texts::QuantitySymbol(test.quantity);
  const Text result = test.quantity.empty() ? Joined({test.test, test.result})
                      : symbol.empty()      ? test.result
                                            : Text(symbol) + u"=" + test.result;
  return Joined({Range(test.top, test.bottom), result, test.unit});
}

void AddIntervals(const std::vector<IntervalText>& intervals, TextView record, bool flowed,
                  double width, const Depths& depths, LabelColumn& column) {
  for (const IntervalText& interval : intervals) {
    const std::optional<Interval> at = depths.Of(record, interval.top, interval.bottom);
    if (!at) continue;
    std::vector<Text> lines;
    // A symbol is written as it stands, smaller where it is wide; words flow.
    if (!interval.text.empty()) {
      lines =
          flowed ? FlowedLines(interval.text, width, kLabelSize) : std::vector<Text>{interval.text};
    }
    column.labels.push_back({at->top, at->bottom, std::move(lines)});
  }
}

}  // namespace

ExchangeColumns ExchangeColumnsOf(const ExchangeReading& reading, const SheetForm& form,
                                  double unitsPerMetre, double bodyHeight,
                                  std::vector<Text>& notes) {
  ExchangeColumns columns;
  const Depths depths(unitsPerMetre, bodyHeight, notes);
  const auto width = [&](const LabelColumn& column) { return LabelWidth(form.Of(column.kind)); };
  AddIntervals(reading.soilClasses, texts::kSoilClassRecord, false, width(columns.classes), depths,
               columns.classes);
  AddIntervals(reading.states, texts::kStateRecord, true, width(columns.states), depths,
               columns.states);

  // A sample in its column, and what it was tested for beside the in-situ tests, in depth order.
  for (const SampleReading& sample : reading.samples) {
    const std::optional<Interval> at = depths.Of(texts::kSample, sample.top, sample.bottom);
    if (!at) continue;
    columns.samples.labels.push_back(
        {at->top, at->bottom,
         FlowedLines(Joined({sample.number, Range(sample.top, sample.bottom), sample.method}),
                     width(columns.samples), kLabelSize)});
    if (!sample.tests.empty()) {
      columns.tests.labels.push_back(
          {at->top, at->bottom, FlowedLines(sample.tests, width(columns.tests), kLabelSize)});
    }
  }
  for (const InSituReading& test : reading.inSituTests) {
    const std::optional<Interval> at = depths.Of(test.test, test.top, test.bottom);
    if (!at) continue;
    columns.tests.labels.push_back(
        {at->top, at->bottom, FlowedLines(InSituText(test), width(columns.tests), kLabelSize)});
  }
  for (const DrillingDay& day : reading.drillingDays) {
    const std::optional<Interval> at = depths.Of(texts::kDrillingDayRecord, day.depth, {});
    if (!at || day.date.empty()) continue;
    columns.days.labels.push_back({at->top, at->top, {day.date}});
  }
  // Each column from the top down; at one depth, a sample's tests before the in-situ tests.
  for (LabelColumn* column :
       {&columns.classes, &columns.states, &columns.samples, &columns.tests, &columns.days}) {
    std::stable_sort(column->labels.begin(), column->labels.end(),
                     [](const ColumnLabel& a, const ColumnLabel& b) { return a.top < b.top; });
    PlaceLabels(*column);
  }
  return columns;
}

}  // namespace koris
