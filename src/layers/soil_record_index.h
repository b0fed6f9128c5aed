#pragma once
// The records of one soil-name dictionary file, indexed by code band and name, kept in step as
// lines are inserted at one point of the file, so a lookup costs the same whatever the file size.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/text.h"
#include "text/line_reader.h"

namespace koris {

using SoilRecord = std::array<Text, 6>;
using SoilRecordView = std::array<TextView, 6>;

// The comma fields of one line, as the record reading takes them.
std::vector<Text> LineFields(TextView line);

// The part of a record's name that a lookup compares: what stands before its first "（".
TextView LookupName(TextView name);

class SoilRecordIndex {
 public:
  // The records of the lines; the first `point` lines stand before the insertion point. Only the
  // records under the names that will be looked up (which must outlive the index) are indexed;
  // without names, every record is, for lookups of names not known yet.
  SoilRecordIndex(std::shared_ptr<const TextLines> lines, std::size_t point,
                  const std::optional<std::vector<TextView>>& names);
  // The point after the last line.
  static constexpr std::size_t kEveryLine = static_cast<std::size_t>(-1);

  // Bands 5000-5499, 1000-3999, 1-999 in that order: the first record in file order within the
  // first band that has one whose name, cut at "（" or whole, is the name. Field 2 of the result
  // is the name; the fields stay valid while the index and the name live. Throws
  // std::logic_error for a name an index of some names was not built for.
  std::optional<SoilRecordView> FindExact(TextView name) const;

  // Takes in one inserted line of six fields: as the last line before the insertion point, or
  // as the first line after it.
  void Insert(const SoilRecord& line, bool afterPoint);

 private:
  // A record's fields as views into the file's lines or into the inserted fields.
  using Fields = SoilRecordView;
  // Where a record's first field stands: a line start and a column in the file's text, so a large
  // dictionary costs a few bytes per record; a record made by a registration is kept whole in
  // made_ (line kMade, column its index there).
  struct RecordStart {
    std::uint32_t line;
    std::uint32_t column;
  };
  static constexpr std::uint32_t kMade = UINT32_MAX;

  // Where a record stands, as a number that grows in file order: the records before the insertion
  // point count from the top, the others from the bottom above them, so no insertion moves an
  // existing position.
  using Position = std::uint64_t;
  static Position Before(std::size_t index);
  static Position After(std::size_t index);

  // Per name, the positions of its records in each band, in file order.
  static constexpr std::size_t kBandCount = 3;
  using Chains = std::array<std::vector<Position>, kBandCount>;

  void Add(const Fields& record, Position at);
  void Remove(const Fields& record, Position at);
  void Place(const Fields& record, bool afterPoint);
  Fields At(Position at) const;
  Fields FieldsFrom(RecordStart start) const;

  std::shared_ptr<const TextLines> lines_;
  std::deque<Text> inserted_;  // fields of the inserted lines; a deque never moves them
  std::deque<Fields> made_;    // records made by registrations
  // Deques, so a registration never copies the records already held.
  std::deque<RecordStart> before_;  // in file order
  std::deque<RecordStart> after_;   // last record first
  std::size_t fieldsBefore_ = 0;    // fields of the lines before the insertion point
  std::unordered_map<TextView, Chains> chains_;
  bool everyName_ = false;
};

}  // namespace koris
