#pragma once
// How a rock class's code is shown: by the file's own judgement table, else by the standard
// table of the codes of the 010s.
#include "run/log_reading.h"

namespace koris {

// The rows of the standard table of kind, marked standard; none for a kind that has no standard
// table (破砕度, 岩級区分).
std::vector<JudgementRow> StandardRows(RockClassKind kind);

struct ShownCode {
  Text symbol;            // empty for no class (no code, or a code of zeros)
  bool inTable = true;    // false for a code neither table holds, shown as written
  bool standard = false;  // shown by the standard table
};

// The code as the file's table shows it; a code the file's table lacks as the standard table
// does. Codes compare as numbers where both are ("11" is "011").
ShownCode ShowCode(RockClassKind kind, TextView code, const JudgementTable& fileTable);

// Whether two codes are the same code.
bool SameCode(TextView a, TextView b);

}  // namespace koris
