#pragma once
// The lookup tables of the benchmark case's data folder.
#include <utility>
#include <vector>

#include "case_plan.h"

namespace koris::bench {

struct NamedFile {
  const char* name;
  Text contents;
};

// "L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT" and "L100.TXT", of the sizes real ones have.
std::vector<NamedFile> FixedTables();

// The keys of "L23.txt" (field 3), all different.
std::vector<Text> L23Keys(const CaseSize& size);
Text L23File(const std::vector<Text>& keys);

// Words of the "$E" and "$G" free texts, some of which the tables above code.
const std::vector<Text>& IntervalWords();
const std::vector<Text>& NoteWords();
// One character of "L4.TXT" each.
const std::vector<Text>& RangeCharacters();

}  // namespace koris::bench
