#include "observations/keyword_code.h"

#include "text/compare.h"

namespace koris {

KeywordCodes::KeywordCodes(const LookupTable& table) {
  entries_.reserve(table.size());
  for (const TableEntry& entry : table) entries_.push_back({LooseKey(entry.name), entry.code});
}

Text KeywordCodes::CodeOf(TextView text) const {
  const Text key = LooseKey(text);
  for (const Entry& entry : entries_) {
    if (entry.key.empty() ? !text.empty() : key.find(entry.key) != Text::npos) return entry.code;
  }
  return Text();
}

}  // namespace koris
