#pragma once
// The code of the first table entry whose keyword occurs in a text.
#include "conversion/lookup_tables.h"

namespace koris {

// The first matching entry wins, not the longest; the empty text when none matches. An entry
// with an empty keyword matches every text that is not empty.
Text KeywordCode(const LookupTable& table, TextView text);

}  // namespace koris
