#pragma once
// The dictionary report on stdout: one line per item, or one JSON document.
#include <iosfwd>

#include "run/dictionary_report.h"

namespace koris::cli {

void PrintDictionaryLines(std::ostream& out, const DictionaryReport& report);
// {"files": [{"name", "records"}], "codesLeft", "nextCode", "duplicateNames", "sharedCodes",
// "brokenLines": [{"file", "line", "why"}], "variantGroups"}; each group of the duplicate names,
// shared codes and variant groups is an array of records {"file", "line", "code", "name"}.
void PrintDictionaryJson(std::ostream& out, const DictionaryReport& report);

}  // namespace koris::cli
