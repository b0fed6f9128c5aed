#pragma once
// Pieces of boring logs for tests, as text with "\n" line ends (WriteCp932 writes them as a data
// file's bytes).
#include <vector>

#include "platform/text.h"

namespace koris::test {

// A header section of the 33 lines the header stage reads, each "h".
inline Text HeaderSection() {
  Text header = u"$Z 33\n";
  for (int i = 1; i <= 33; ++i) header += u"h\n";
  return header;
}

// One layer record of the given soil name, depth 1.00 and tag "@T".
inline Text LayerRecord(TextView name) { return u"1.00\n" + Text(name) + u"\n@T\n\n\n\n"; }

// A layer section of one record per name.
inline Text LayerSection(const std::vector<Text>& names) {
  const std::string count = std::to_string(names.size());
  Text section = u"$A " + Text(count.begin(), count.end()) + u"\n";
  for (const Text& name : names) section += LayerRecord(name);
  return section;
}

}  // namespace koris::test
