#include "observations/keyword_code.h"

#include "text/compare.h"

namespace koris {

Text KeywordCode(const LookupTable& table, TextView text) {
  for (const TableEntry& entry : table) {
    if (entry.name.empty() ? !text.empty() : LooseContains(text, entry.name)) return entry.code;
  }
  return Text();
}

}  // namespace koris
