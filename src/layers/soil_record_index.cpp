#include "layers/soil_record_index.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "conversion/line_reader.h"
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

std::optional<std::size_t> BandOf(const Text& code) {
  const float value = NumOrZero(code);
  for (std::size_t band = 0; band < kBands.size(); ++band) {
    if (kBands[band].lower < value && value < kBands[band].upper) return band;
  }
  return std::nullopt;
}

// The names a record is found under: its name cut at "（", and its whole name, so a layer name
// holding "（" finds its own earlier registration.
std::vector<Text> NamesOf(const SoilRecord& record) {
  const Text& whole = record[1];
  const Text cut = whole.substr(0, whole.find(kOpenParenthesis));
  std::vector<Text> names;
  if (!cut.empty()) names.push_back(cut);
  if (whole != cut) names.push_back(whole);
  return names;
}

}  // namespace

std::vector<Text> LineFields(TextView line) {
  LineReader reader({Text(line)});
  std::vector<Text> fields;
  while (std::optional<Text> field = reader.ReadField()) fields.push_back(std::move(*field));
  return fields;
}

bool SoilRecordIndex::Position::operator<(const Position& other) const {
  if (afterPoint != other.afterPoint) return !afterPoint;
  return afterPoint ? index > other.index : index < other.index;
}

SoilRecordIndex::SoilRecordIndex(const std::vector<Text>& lines, std::size_t point) {
  // Six fields make a record whatever the line ends between them; the last record of the file
  // takes empty fields for those it lacks.
  fieldsBefore_ = std::numeric_limits<std::size_t>::max();
  std::vector<SoilRecord> afterInOrder;
  SoilRecord record;
  std::size_t filled = 0;
  std::size_t fieldsRead = 0;
  const auto keep = [&] {
    const std::size_t start = fieldsRead - filled;
    (start < fieldsBefore_ ? before_ : afterInOrder).push_back(std::move(record));
    record = SoilRecord();
    filled = 0;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == point) fieldsBefore_ = fieldsRead;
    for (Text& field : LineFields(lines[i])) {
      record[filled++] = std::move(field);
      ++fieldsRead;
      if (filled == kFields) keep();
    }
  }
  if (point >= lines.size()) fieldsBefore_ = fieldsRead;
  if (filled > 0) keep();

  for (std::size_t i = 0; i < before_.size(); ++i) Add(before_[i], {false, i});
  after_.assign(std::make_move_iterator(afterInOrder.rbegin()),
                std::make_move_iterator(afterInOrder.rend()));
  for (std::size_t i = 0; i < after_.size(); ++i) Add(after_[i], {true, i});
}

std::optional<SoilRecord> SoilRecordIndex::FindExact(TextView name) const {
  const Text key(name);
  for (const std::unordered_map<Text, Positions>& band : bands_) {
    const auto found = band.find(key);
    if (found != band.end()) {
      SoilRecord record = At(found->second.front());
      record[1] = Text(name);
      return record;
    }
  }
  return std::nullopt;
}

void SoilRecordIndex::Insert(const SoilRecord& line, bool afterPoint) {
  // Six new fields move the record boundaries after them by one whole record, so only a record
  // that runs over the insertion point changes: it is split around the new fields.
  const std::size_t split = fieldsBefore_ % kFields;
  if (split == 0) {
    Place(line, afterPoint);
  } else {
    const Position last{false, before_.size() - 1};
    const SoilRecord splitRecord = before_.back();
    Remove(splitRecord, last);
    SoilRecord head;
    SoilRecord tail;
    for (std::size_t i = 0; i < kFields; ++i) {
      head[i] = i < split ? splitRecord[i] : line[i - split];
      tail[i] = i < split ? line[kFields - split + i] : splitRecord[i];
    }
    before_.back() = head;
    Add(head, last);
    Place(std::move(tail), afterPoint);
  }
  if (!afterPoint) fieldsBefore_ += kFields;
}

void SoilRecordIndex::Place(SoilRecord record, bool afterPoint) {
  std::vector<SoilRecord>& records = afterPoint ? after_ : before_;
  records.push_back(std::move(record));
  Add(records.back(), {afterPoint, records.size() - 1});
}

void SoilRecordIndex::Add(const SoilRecord& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (Text& name : NamesOf(record)) {
    Positions& positions = bands_[*band][std::move(name)];
    positions.insert(std::lower_bound(positions.begin(), positions.end(), at), at);
  }
}

void SoilRecordIndex::Remove(const SoilRecord& record, Position at) {
  const std::optional<std::size_t> band = BandOf(record[0]);
  if (!band) return;
  for (const Text& name : NamesOf(record)) {
    const auto found = bands_[*band].find(name);
    Positions& positions = found->second;
    positions.erase(std::find(positions.begin(), positions.end(), at));
    if (positions.empty()) bands_[*band].erase(found);
  }
}

const SoilRecord& SoilRecordIndex::At(Position at) const {
  return at.afterPoint ? after_[at.index] : before_[at.index];
}

}  // namespace koris
