#pragma once
// The records of one soil-name dictionary file, indexed by code band and name, kept in step as
// lines are inserted at one point of the file, so a lookup costs the same whatever the file size.
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "text/text.h"

namespace koris {

using SoilRecord = std::array<Text, 6>;

// The comma fields of one line, as the record reading takes them.
std::vector<Text> LineFields(TextView line);

class SoilRecordIndex {
 public:
  // The records of the lines; the first `point` lines stand before the insertion point.
  SoilRecordIndex(const std::vector<Text>& lines, std::size_t point);

  // Bands 5000-5499, 1000-3999, 1-999 in that order: the first record in file order within the
  // first band that has one whose name, cut at "（" or whole, is the name. Field 2 of the result
  // is the name.
  std::optional<SoilRecord> FindExact(TextView name) const;

  // Takes in one inserted line of six fields: as the last line before the insertion point, or
  // as the first line after it.
  void Insert(const SoilRecord& line, bool afterPoint);

 private:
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

  void Add(const SoilRecord& record, Position at);
  void Remove(const SoilRecord& record, Position at);
  void Place(SoilRecord record, bool afterPoint);
  const SoilRecord& At(Position at) const;

  std::vector<SoilRecord> before_;  // in file order
  std::vector<SoilRecord> after_;   // last record first
  std::size_t fieldsBefore_ = 0;    // fields of the lines before the insertion point
  std::array<std::unordered_map<Text, Positions>, 3> bands_;
};

}  // namespace koris
