#include "drawing/exchange_columns.h"

#include <algorithm>
#include <optional>

#include "drawing/drawing_texts.h"
#include "drawing/drawn_depth.h"
#include "drawing/flowed_lines.h"

namespace koris {
namespace {

namespace texts = drawing_texts;

struct Interval {
  double top = 0;
  double bottom = 0;
};

// An interval from its top to its bottom, or a depth where the bottom is not given; nothing where
// a depth cannot be drawn or the bottom stands above the top.
std::optional<Interval> IntervalOf(TextView top, TextView bottom, double unitsPerMetre) {
  const std::optional<double> from = DrawnDepth(top);
  if (!from) return std::nullopt;
  const std::optional<double> to = bottom.empty() ? from : DrawnDepth(bottom);
  if (!to || *to < *from) return std::nullopt;
  return Interval{*from * unitsPerMetre, *to * unitsPerMetre};
}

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

void AddIntervals(const std::vector<IntervalText>& intervals, bool flowed, double width,
                  double unitsPerMetre, LabelColumn& column) {
  for (const IntervalText& interval : intervals) {
    const std::optional<Interval> at = IntervalOf(interval.top, interval.bottom, unitsPerMetre);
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
                                  double unitsPerMetre) {
  ExchangeColumns columns;
  const auto width = [&](const LabelColumn& column) { return LabelWidth(form.Of(column.kind)); };
  AddIntervals(reading.soilClasses, false, width(columns.classes), unitsPerMetre, columns.classes);
  AddIntervals(reading.states, true, width(columns.states), unitsPerMetre, columns.states);

  // A sample in its column, and what it was tested for beside the in-situ tests, in depth order.
  for (const SampleReading& sample : reading.samples) {
    const std::optional<Interval> at = IntervalOf(sample.top, sample.bottom, unitsPerMetre);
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
    const std::optional<Interval> at = IntervalOf(test.top, test.bottom, unitsPerMetre);
    if (!at) continue;
    columns.tests.labels.push_back(
        {at->top, at->bottom, FlowedLines(InSituText(test), width(columns.tests), kLabelSize)});
  }
  for (const DrillingDay& day : reading.drillingDays) {
    const std::optional<Interval> at = IntervalOf(day.depth, {}, unitsPerMetre);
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

double DeepestOf(const ExchangeColumns& columns, double unitsPerMetre) {
  double deepest = 0;
  for (const LabelColumn* column :
       {&columns.classes, &columns.states, &columns.samples, &columns.tests, &columns.days}) {
    for (const ColumnLabel& label : column->labels) deepest = std::max(deepest, label.bottom);
  }
  return deepest / unitsPerMetre;
}

}  // namespace koris
