#include "layers/soil_record_index.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "text/fields.h"

namespace koris {
namespace {

constexpr char16_t kOpenParenthesis = u'\uFF08';
constexpr std::size_t kFields = std::tuple_size_v<SoilRecord>;

struct Band {
  float lower;
  float upper;
};
// Searched in this order; the bounds are exclusive.
constexpr std::array<Band, 3> kBands = {{{4999, 5500}, {999, 4000}, {0, 1000}}};

std::optional<std::size_t> BandOf(TextView code) {
  const float value = NumOrZero(code);
  for (std::size_t band = 0; band < kBands.size(); ++band) {
    if (kBands[band].lower < value && value < kBands[band].upper) return band;
  }
  return std::nullopt;
}

// The names a record is found under: its name cut at "（", and its whole name, so a layer name
// holding "（" finds its own earlier registration. Empty views are no names.
std::array<TextView, 2> NamesOf(TextView whole) {
  const TextView cut = whole.substr(0, whole.find(kOpenParenthesis));
  return {cut, whole.size() != cut.size() ? whole : TextView()};
}

}  // namespace

std::vector<Text> LineFields(TextView line) {
  std::vector<Text> fields;
  for (const TextView field : LineFieldViews(line)) fields.emplace_back(field);
  return fields;
}

SoilRecordIndex::Position SoilRecordIndex::Before(std::size_t index) { return index; }

SoilRecordIndex::Position SoilRecordIndex::After(std::size_t index) {
  return (Position{1} << 32) | (UINT32_MAX - index);
}

SoilRecordIndex::SoilRecordIndex(std::shared_ptr<const TextLines> lines, std::size_t point)
    : lines_(std::move(lines)) {
  // Positions in the text are kept in 32 bits.
  if (!lines_->IsEnd(kMade - 1)) throw std::length_error("soil-name dictionary too large");
  // Six fields make a record whatever the line ends between them; the last record of the file
  // takes empty fields for those it lacks.
  fieldsBefore_ = std::numeric_limits<std::size_t>::max();
  // Records after the point count from the bottom: they are indexed once all are known.
  std::vector<RecordStart> afterInOrder;
  // Sized once for about a record per line, each found under a name or two, so the tables are
  // not copied as they fill.
  std::size_t lineCount = 0;
  for (auto line = lines_->LineFrom(0); line; line = lines_->LineFrom(line->next)) ++lineCount;
  Grow(std::bit_ceil(std::max<std::size_t>(64, lineCount * 3)));
  keys_.reserve(lineCount + lineCount / 4);
  links_.reserve(lineCount + lineCount / 4);
  Fields record;
  RecordStart start{};
  std::size_t filled = 0;
  std::size_t fieldsRead = 0;
  const auto keep = [&] {
    if (fieldsRead - filled < fieldsBefore_) {
      before_.push_back(start);
      Add(record, Before(before_.size() - 1));
    } else {
      afterInOrder.push_back(start);
    }
    record = Fields();
    filled = 0;
  };
  std::size_t index = 0;
  std::size_t lineStart = 0;
  for (auto line = lines_->LineFrom(0); line; line = lines_->LineFrom(line->next), ++index) {
    if (index == point) fieldsBefore_ = fieldsRead;
    for (std::optional<std::size_t> column = 0; column;) {
      if (filled == 0) {
        start = {static_cast<std::uint32_t>(lineStart), static_cast<std::uint32_t>(*column)};
      }
      const FieldCut cut = CutField(line->text, *column);
      record[filled++] = cut.field;
      ++fieldsRead;
      if (filled == kFields) keep();
      column = cut.next;
    }
    lineStart = line->next;
  }
  if (point >= index) fieldsBefore_ = fieldsRead;
  if (filled > 0) keep();

  for (auto at = afterInOrder.rbegin(); at != afterInOrder.rend(); ++at) {
    after_.push_back(*at);
    Add(FieldsFrom(*at), After(after_.size() - 1));
  }
}

std::optional<SoilRecord> SoilRecordIndex::FindExact(TextView name) const {
  for (std::uint32_t band = 0; band < kBands.size(); ++band) {
    const std::uint32_t key = FindKey(band, name);
    if (key == kNone || keys_[key].first == kNone) continue;
    const Fields fields = At(links_[keys_[key].first].at);
    SoilRecord record;
    std::copy(fields.begin(), fields.end(), record.begin());
    record[1] = Text(name);
    return record;
  }
  return std::nullopt;
}

void SoilRecordIndex::Insert(const SoilRecord& line, bool afterPoint) {
  Fields added;
  for (std::size_t i = 0; i < kFields; ++i) added[i] = inserted_.emplace_back(line[i]);
  // Six new fields move the record boundaries after them by one whole record, so only a record
  // that runs over the insertion point changes: it is split around the new fields.
  const std::size_t split = fieldsBefore_ % kFields;
  if (split == 0) {
    Place(added, afterPoint);
  } else {
    const Position last = Before(before_.size() - 1);
    const Fields splitRecord = FieldsFrom(before_.back());
    Remove(splitRecord, last);
    Fields head;
    Fields tail;
    for (std::size_t i = 0; i < kFields; ++i) {
      head[i] = i < split ? splitRecord[i] : added[i - split];
      tail[i] = i < split ? added[kFields - split + i] : splitRecord[i];
    }
    before_.back() = {kMade, static_cast<std::uint32_t>(made_.size())};
    made_.push_back(head);
    Add(head, last);
    Place(tail, afterPoint);
  }
  if (!afterPoint) fieldsBefore_ += kFields;
}

void SoilRecordIndex::Place(const Fields& record, bool afterPoint) {
  std::deque<RecordStart>& records = afterPoint ? after_ : before_;
  records.push_back({kMade, static_cast<std::uint32_t>(made_.size())});
  made_.push_back(record);
  const std::size_t index = records.size() - 1;
  Add(record, afterPoint ? After(index) : Before(index));
}

void SoilRecordIndex::Add(const Fields& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (const TextView name : NamesOf(record[1])) {
    if (name.empty()) continue;
    Key& key = keys_[KeyFor(static_cast<std::uint32_t>(*band), name)];
    const auto link = static_cast<std::uint32_t>(links_.size());
    // Reading the file adds each chain's records at its end (before the point) or its start
    // (after it); only a registration in front of later records walks the chain.
    if (key.last == kNone || links_[key.last].at < at) {
      links_.push_back({at, kNone});
      (key.last == kNone ? key.first : links_[key.last].next) = link;
      key.last = link;
      continue;
    }
    std::uint32_t previous = kNone;
    std::uint32_t following = key.first;
    while (links_[following].at < at) {
      previous = following;
      following = links_[following].next;
    }
    links_.push_back({at, following});
    (previous == kNone ? key.first : links_[previous].next) = link;
  }
}

void SoilRecordIndex::Remove(const Fields& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (const TextView name : NamesOf(record[1])) {
    if (name.empty()) continue;
    Key& key = keys_[FindKey(static_cast<std::uint32_t>(*band), name)];
    std::uint32_t previous = kNone;
    std::uint32_t* next = &key.first;
    while (links_[*next].at != at) {
      previous = *next;
      next = &links_[*next].next;
    }
    if (key.last == *next) key.last = previous;
    *next = links_[*next].next;
  }
}

SoilRecordIndex::Fields SoilRecordIndex::At(Position at) const {
  return FieldsFrom(at >> 32 ? after_[UINT32_MAX - (at & UINT32_MAX)] : before_[at]);
}

SoilRecordIndex::Fields SoilRecordIndex::FieldsFrom(RecordStart start) const {
  if (start.line == kMade) return made_[start.column];
  // Read again as the file was read: six fields from the first on, whatever the line ends.
  Fields fields;
  std::size_t filled = 0;
  std::optional<std::size_t> column = start.column;
  for (auto line = lines_->LineFrom(start.line); line && filled < kFields;
       line = lines_->LineFrom(line->next), column = 0) {
    while (column && filled < kFields) {
      const FieldCut cut = CutField(line->text, *column);
      fields[filled++] = cut.field;
      column = cut.next;
    }
  }
  return fields;
}

namespace {

std::size_t SlotOf(std::size_t hash, std::uint32_t band, std::size_t slots) {
  return (hash + band * 0x9E3779B97F4A7C15ULL) & (slots - 1);
}

}  // namespace

std::uint32_t SoilRecordIndex::FindKey(std::uint32_t band, TextView name) const {
  const std::size_t hash = std::hash<TextView>{}(name);
  for (std::size_t slot = SlotOf(hash, band, slots_.size());; slot = (slot + 1) & (slots_.size() - 1)) {
    const std::uint32_t key = slots_[slot];
    if (key == kNone) return kNone;
    if (keys_[key].hash == hash && keys_[key].band == band && keys_[key].name == name) return key;
  }
}

std::uint32_t SoilRecordIndex::KeyFor(std::uint32_t band, TextView name) {
  // At most half the slots are taken, so every probe ends soon.
  if ((keys_.size() + 1) * 2 > slots_.size()) Grow(slots_.size() * 2);
  const std::size_t hash = std::hash<TextView>{}(name);
  std::size_t slot = SlotOf(hash, band, slots_.size());
  for (;; slot = (slot + 1) & (slots_.size() - 1)) {
    const std::uint32_t key = slots_[slot];
    if (key == kNone) break;
    if (keys_[key].hash == hash && keys_[key].band == band && keys_[key].name == name) return key;
  }
  keys_.push_back({name, hash, band, kNone, kNone});
  slots_[slot] = static_cast<std::uint32_t>(keys_.size() - 1);
  return slots_[slot];
}

void SoilRecordIndex::Grow(std::size_t slots) {
  slots_.assign(slots, kNone);
  for (std::uint32_t key = 0; key < keys_.size(); ++key) {
    std::size_t slot = SlotOf(keys_[key].hash, keys_[key].band, slots_.size());
    while (slots_[slot] != kNone) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = key;
  }
}

}  // namespace koris
