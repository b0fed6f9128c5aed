#include "observations/interval_record.h"

#include "text/compare.h"
#include "text/fields.h"
#include "text/format.h"
#include "text/line_reader.h"

namespace koris {

Text IntervalRecordLine(long long recordNumber, const IntervalRecord& record, TextView l23Code,
                        TextView keywordCode) {
  const TextView commas19 = u",,,,,,,,,,,,,,,,,,,";
  return JoinedText({RecordNumberField(recordNumber), u",", record[2], u",", l23Code, u",",
                     record[3], u",", DepthField(TrimSpaces(record[0])), u",",
                     DepthField(TrimSpaces(record[1])), u",,,", keywordCode, u",", commas19,
                     record[4], u",", commas19, commas19});
}

L23Table L23Table::Load(FileSystem& files, TextView dataFolder) {
  L23Table table;
  const Text path = Text(dataFolder) + u"L23.txt";
  if (files.FileSize(path) < 1) return table;
  LineReader reader = ReaderOverBytes(files.ReadBytes(path));
  while (!reader.AtEnd()) {
    std::array<Text, 4> fields;
    for (Text& field : fields) field = reader.ReadField().value_or(Text());
    table.codes_.try_emplace(LooseKey(fields[2]), std::move(fields[0]));
  }
  return table;
}

Text L23Table::LookupL23Code(TextView key) const {
  const auto found = codes_.find(LooseKey(key));
  return found == codes_.end() ? Text(u"  ") : found->second;
}

}  // namespace koris
