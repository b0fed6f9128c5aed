#include "observations/depth_entries.h"

#include "text/fields.h"
#include "text/format.h"

namespace koris {

void AddDepthRecord(std::vector<DepthEntry>& entries, TextView depthLine, TextView text,
                    TextView code) {
  const Text depth = TrimSpaces(depthLine);
  if (!depth.ends_with(u'=')) {
    entries.push_back({depth, Text(text), Text(code), Text(), Text()});
    return;
  }
  if (entries.empty()) entries.emplace_back();
  entries.back().secondText = Text(text);
  entries.back().secondCode = Text(code);
}

Text DepthEntryLine(long long recordNumber, const DepthEntry& entry) {
  const TextView commas18 = u",,,,,,,,,,,,,,,,,,";
  const TextView commas19 = u",,,,,,,,,,,,,,,,,,,";
  return JoinedText({RecordNumberField(recordNumber), u", ,   ,   ,       ,",
                     DepthField(entry.depth), u",,,", entry.firstCode, u",", entry.secondCode, u",",
                     commas18, entry.firstText, u",", entry.secondText, u",", commas18, commas19});
}

}  // namespace koris
