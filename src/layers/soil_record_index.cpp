#include "layers/soil_record_index.h"

#include <algorithm>
#include <iterator>
#include <limits>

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

bool SoilRecordIndex::Position::operator<(const Position& other) const {
  if (afterPoint != other.afterPoint) return !afterPoint;
  return afterPoint ? index > other.index : index < other.index;
}

SoilRecordIndex::SoilRecordIndex(std::shared_ptr<const TextLines> lines, std::size_t point)
    : lines_(std::move(lines)) {
  // Six fields make a record whatever the line ends between them; the last record of the file
  // takes empty fields for those it lacks.
  fieldsBefore_ = std::numeric_limits<std::size_t>::max();
  std::deque<Fields> afterInOrder;
  Fields record;
  std::size_t filled = 0;
  std::size_t fieldsRead = 0;
  const auto keep = [&] {
    const std::size_t start = fieldsRead - filled;
    (start < fieldsBefore_ ? before_ : afterInOrder).push_back(record);
    record = Fields();
    filled = 0;
  };
  std::size_t index = 0;
  for (auto line = lines_->LineFrom(0); line; line = lines_->LineFrom(line->next), ++index) {
    if (index == point) fieldsBefore_ = fieldsRead;
    for (std::optional<std::size_t> column = 0; column;) {
      const FieldCut cut = CutField(line->text, *column);
      record[filled++] = cut.field;
      ++fieldsRead;
      if (filled == kFields) keep();
      column = cut.next;
    }
  }
  if (point >= index) fieldsBefore_ = fieldsRead;
  if (filled > 0) keep();

  for (auto& band : bands_) band.reserve(before_.size() + afterInOrder.size());
  for (std::size_t i = 0; i < before_.size(); ++i) Add(before_[i], {false, i});
  after_.assign(afterInOrder.rbegin(), afterInOrder.rend());
  for (std::size_t i = 0; i < after_.size(); ++i) Add(after_[i], {true, i});
}

std::optional<SoilRecord> SoilRecordIndex::FindExact(TextView name) const {
  for (const std::unordered_map<TextView, Positions>& band : bands_) {
    const auto found = band.find(name);
    if (found != band.end()) {
      const Fields& fields = At(found->second.front());
      SoilRecord record;
      std::copy(fields.begin(), fields.end(), record.begin());
      record[1] = Text(name);
      return record;
    }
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
    const Position last{false, before_.size() - 1};
    const Fields splitRecord = before_.back();
    Remove(splitRecord, last);
    Fields head;
    Fields tail;
    for (std::size_t i = 0; i < kFields; ++i) {
      head[i] = i < split ? splitRecord[i] : added[i - split];
      tail[i] = i < split ? added[kFields - split + i] : splitRecord[i];
    }
    before_.back() = head;
    Add(head, last);
    Place(tail, afterPoint);
  }
  if (!afterPoint) fieldsBefore_ += kFields;
}

void SoilRecordIndex::Place(const Fields& record, bool afterPoint) {
  std::deque<Fields>& records = afterPoint ? after_ : before_;
  records.push_back(record);
  Add(records.back(), {afterPoint, records.size() - 1});
}

void SoilRecordIndex::Add(const Fields& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (const TextView name : NamesOf(record[1])) {
    if (name.empty()) continue;
    Positions& positions = bands_[*band][name];
    positions.insert(std::lower_bound(positions.begin(), positions.end(), at), at);
  }
}

void SoilRecordIndex::Remove(const Fields& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (const TextView name : NamesOf(record[1])) {
    if (name.empty()) continue;
    const auto found = bands_[*band].find(name);
    Positions& positions = found->second;
    positions.erase(std::find(positions.begin(), positions.end(), at));
    if (positions.empty()) bands_[*band].erase(found);
  }
}

const SoilRecordIndex::Fields& SoilRecordIndex::At(Position at) const {
  return at.afterPoint ? after_[at.index] : before_[at.index];
}

}  // namespace koris
