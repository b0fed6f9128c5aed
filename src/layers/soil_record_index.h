#pragma once
// The records of one soil-name dictionary file, indexed by code band and name, kept in step as
// lines are inserted at one point of the file, so a lookup costs the same whatever the file size.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "conversion/line_reader.h"
#include "text/text.h"

namespace koris {

using SoilRecord = std::array<Text, 6>;

// The comma fields of one line, as the record reading takes them.
std::vector<Text> LineFields(TextView line);

class SoilRecordIndex {
 public:
  // The records of the lines; the first `point` lines stand before the insertion point.
  SoilRecordIndex(std::shared_ptr<const TextLines> lines, std::size_t point);
  // The point after the last line.
  static constexpr std::size_t kEveryLine = static_cast<std::size_t>(-1);

  // Bands 5000-5499, 1000-3999, 1-999 in that order: the first record in file order within the
  // first band that has one whose name, cut at "（" or whole, is the name. Field 2 of the result
  // is the name.
  std::optional<SoilRecord> FindExact(TextView name) const;

  // Takes in one inserted line of six fields: as the last line before the insertion point, or
  // as the first line after it.
  void Insert(const SoilRecord& line, bool afterPoint);

 private:
  // A record's fields as views into the file's lines or into the inserted fields, so a large
  // dictionary costs no allocation per field.
  using Fields = std::array<TextView, 6>;

  // Where a record stands: the records that start before the insertion point keep their index
  // from the top, the others from the bottom, so no insertion moves an existing position.
  struct Position {
    bool afterPoint;
    std::size_t index;
    bool operator<(const Position& other) const;
    bool operator==(const Position& other) const = default;
  };
  // The records found under one name in one band, the first in file order first.
  using Positions = std::vector<Position>;

  void Add(const Fields& record, Position at);
  void Remove(const Fields& record, Position at);
  void Place(const Fields& record, bool afterPoint);
  const Fields& At(Position at) const;

  std::shared_ptr<const TextLines> lines_;
  std::deque<Text> inserted_;     // fields of the inserted lines; a deque never moves them
  // Deques, so a registration never copies the records already held.
  std::deque<Fields> before_;     // in file order
  std::deque<Fields> after_;      // last record first
  std::size_t fieldsBefore_ = 0;  // fields of the lines before the insertion point
  std::array<std::unordered_map<TextView, Positions>, 3> bands_;
};

}  // namespace koris
