#include "layers/layer_stage.h"

#include <array>
#include <cmath>
#include <utility>

#include "layers/soil_codes.h"
#include "run/data_file.h"
#include "run/output_file.h"
#include "text/digits.h"
#include "text/fields.h"
#include "text/format.h"

namespace koris {
namespace {

constexpr char16_t kRangeMark = u'\uFF5E';
constexpr int kCodeSlots = 3;

// Six whole lines: depth, name, tag source, range text and two lines nothing reads.
using LayerRecord = std::array<TextView, 6>;

struct LayerSection {
  std::vector<NameEntry> names;
  RangeList ranges;
};

LayerSection ReadLayerSection(DataFile& data, const SectionCount& count) {
  LayerSection section;
  for (long long i = 0; i < count.records; ++i) {
    LayerRecord record;
    for (TextView& line : record) line = data.ReadLine();
    const Text depth = TrimSpaces(record[0]);
    Text name = TrimSpaces(record[1]);
    if (!name.empty()) {
      section.names.push_back({std::move(name), depth, LayerTag(TrimSpaces(record[2]))});
    }
    section.ranges.Add(TrimSpaces(record[3]), depth);
  }
  return section;
}

// The right-most two characters of "00" and the code's digits. Only those two characters reach
// the file, so the code is never narrowed to a machine integer (a huge code would not fit).
Text CodeSlot(double code) {
  if (code == 0 || !std::isfinite(code)) return u"  ";
  const auto lastDigits = static_cast<int>(std::fmod(std::fabs(code), 100.0));
  Text digits = Digits(lastDigits);
  if (code < 0 && std::fabs(code) < 10) digits.insert(0, 1, u'-');
  return RightAlign(digits, 2, u'0');
}

// Up to three slots, filled from the left by the characters among the first three that the table
// holds.
Text CodeField(TextView term, const LookupTable& l4) {
  Text field;
  int filled = 0;
  for (std::size_t i = 0; i < term.size() && i < kCodeSlots; ++i) {
    for (const TableEntry& entry : l4) {
      if (entry.name.size() == 1 && entry.name[0] == term[i]) {
        field += CodeSlot(RoundHalfEven(NumOrZero(entry.code)));
        ++filled;
        break;
      }
    }
  }
  for (; filled < kCodeSlots; ++filled) field += u"  ";
  return field;
}

}  // namespace

void RangeList::Add(TextView trimmedLine4, TextView trimmedLine1) {
  const Text top = std::exchange(lastDepth_, Text(trimmedLine1));
  if (trimmedLine4.empty()) return;
  if (trimmedLine4 == TextView(&kRangeMark, 1)) {
    // A leading "～" has no first term: it opens an entry of its own so the second term that
    // follows is kept as the range's end.
    if (entries_.empty()) entries_.push_back({Text(), Text(trimmedLine1), top});
    entries_.back().text += kRangeMark;
    pending_ = true;
    return;
  }
  if (pending_) {
    entries_.back().text += trimmedLine4;
    entries_.back().depth = Text(trimmedLine1);
    pending_ = false;
    return;
  }
  entries_.push_back({Text(trimmedLine4), Text(trimmedLine1), top});
}

Text LayerTag(TextView trimmedLine3) {
  const std::size_t at = trimmedLine3.find(u'@');
  if (at == TextView::npos) return u"    ";
  return Text(trimmedLine3.substr(at + 1));
}

Text FormatX1Line(long long recordNumber, TextView depth, TextView code, TextView name) {
  return JoinedText(
      {RecordNumberField(recordNumber), u",", DepthField(depth), u",", code, u",", name});
}

std::optional<Text> FormatX3Line(long long recordNumber, TextView depth, TextView text,
                                 const LookupTable& l4) {
  if (TrimSpaces(text).empty()) return std::nullopt;
  const std::size_t mark = text.find(kRangeMark);
  const TextView left = text.substr(0, mark);
  const TextView right = mark == TextView::npos ? TextView() : text.substr(mark + 1);
  return JoinedText({RecordNumberField(recordNumber), u",", DepthField(depth), u",",
                     CodeField(left, l4), u",", left, u",", CodeField(right, l4), u",", right, u",",
                     right.empty() ? TextView() : TextView(&kRangeMark, 1)});
}

void RunLayerStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'A');
  if (ctx.SkipsOutputs(count, {OutputFileId::X1, OutputFileId::X3})) return;
  const LayerSection section = ReadLayerSection(data, count);

  // The dictionary files are brought up to date before any line that carries their codes.
  const std::vector<Text> codes = ResolveSoilCodes(ctx, section.names);
  OutputFile x1 = ctx.Output(OutputFileId::X1);
  for (std::size_t i = 0; i < section.names.size(); ++i) {
    const NameEntry& entry = section.names[i];
    x1.WriteLine(FormatX1Line(x1.NextRecordNumber(), entry.depth, codes[i], entry.name));
    if (ctx.reading) ctx.reading->layers.push_back({entry.depth, entry.name, codes[i]});
  }
  ctx.Commit(x1);

  OutputFile x3 = ctx.Output(OutputFileId::X3);
  for (const RangeEntry& entry : section.ranges.Entries()) {
    const std::optional<Text> line =
        FormatX3Line(x3.NextRecordNumber(), entry.depth, entry.text, ctx.tables.l4);
    if (!line) continue;
    x3.WriteLine(*line);
    if (ctx.reading) ctx.reading->ranges.push_back({entry.top, entry.depth, entry.text});
  }
  ctx.Commit(x3);
}

}  // namespace koris
