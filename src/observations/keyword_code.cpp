#include "observations/keyword_code.h"

#include "text/compare.h"

namespace koris {

Text KeywordCode(const LookupTable& table, TextView text) {
  // The text's key is made once for every entry it is compared with.
  const Text key = LooseKey(text);
  for (const TableEntry& entry : table) {
    if (entry.name.empty() ? !text.empty() : key.find(LooseKey(entry.name)) != Text::npos) {
      return entry.code;
    }
  }
  return Text();
}

}  // namespace koris
