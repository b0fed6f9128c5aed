#pragma once
// The code of the first table entry whose keyword occurs in a text.
#include <vector>

#include "run/lookup_tables.h"

namespace koris {

class KeywordCodes {
 public:
  // The keywords' keys for the loose comparison are made here, once for every text looked up.
  explicit KeywordCodes(const LookupTable& table);

  // The first matching entry wins, not the longest; the empty text when none matches. An entry
  // with an empty keyword matches every text that is not empty.
  Text CodeOf(TextView text) const;

 private:
  struct Entry {
    Text key;  // empty for an empty keyword
    Text code;
  };
  std::vector<Entry> entries_;
};

}  // namespace koris
