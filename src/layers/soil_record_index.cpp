#include "layers/soil_record_index.h"

#include <algorithm>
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
  const TextView cut = LookupName(whole);
  return {cut, whole.size() != cut.size() ? whole : TextView()};
}

}  // namespace

TextView LookupName(TextView name) { return name.substr(0, name.find(kOpenParenthesis)); }

std::vector<Text> LineFields(TextView line) {
  std::vector<Text> fields;
  for (const TextView field : LineFieldViews(line)) fields.emplace_back(field);
  return fields;
}

SoilRecordIndex::Position SoilRecordIndex::Before(std::size_t index) { return index; }

SoilRecordIndex::Position SoilRecordIndex::After(std::size_t index) {
  return (Position{1} << 32) | (UINT32_MAX - index);
}

SoilRecordIndex::SoilRecordIndex(std::shared_ptr<const TextLines> lines, std::size_t point,
                                 const std::optional<std::vector<TextView>>& names)
    : lines_(std::move(lines)), everyName_(!names) {
  // Positions in the text are kept in 32 bits.
  if (!lines_->IsEnd(kMade - 1)) throw std::length_error("soil-name dictionary too large");
  // Six fields make a record whatever the line ends between them; the last record of the file
  // takes empty fields for those it lacks.
  fieldsBefore_ = std::numeric_limits<std::size_t>::max();
  // Records after the point count from the bottom: they are indexed once all are known.
  std::vector<RecordStart> afterInOrder;
  if (names) {
    for (const TextView name : *names) chains_.try_emplace(name);
  }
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

std::optional<SoilRecordView> SoilRecordIndex::FindExact(TextView name) const {
  const auto chains = chains_.find(name);
  if (chains == chains_.end()) {
    if (everyName_) return std::nullopt;
    throw std::logic_error("soil-name index asked for a name it was not built for");
  }
  for (const std::vector<Position>& band : chains->second) {
    if (band.empty()) continue;
    Fields record = At(band.front());
    record[1] = name;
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
  // The code is read only for a record under a name the index keeps.
  std::optional<std::optional<std::size_t>> band;
  for (const TextView name : NamesOf(record[1])) {
    if (name.empty()) continue;
    auto chains = chains_.find(name);
    if (chains == chains_.end() && !everyName_) continue;
    if (!band) band = BandOf(record[0]);
    if (!*band) return;
    if (chains == chains_.end()) chains = chains_.try_emplace(name).first;
    std::vector<Position>& positions = chains->second[**band];
    // Reading the file adds at the end; only a registration in front of later records inserts.
    positions.insert(std::upper_bound(positions.begin(), positions.end(), at), at);
  }
}

void SoilRecordIndex::Remove(const Fields& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (const TextView name : NamesOf(record[1])) {
    const auto chains = chains_.find(name);
    if (name.empty() || chains == chains_.end()) continue;
    std::vector<Position>& positions = chains->second[*band];
    positions.erase(std::find(positions.begin(), positions.end(), at));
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

}  // namespace koris
