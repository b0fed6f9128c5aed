#include "conversion/data_file.h"
#include "conversion/output_file.h"
#include "observations/depth_entries.h"
#include "observations/keyword_code.h"
#include "observations/stages.h"

namespace koris {

std::optional<OutputFile> KeywordTextOutput(const RunContext& ctx, DataFile data) {
  const SectionCount count = data.FindSection(u'G');
  if (count.skipped) return std::nullopt;
  std::vector<DepthEntry> entries;
  entries.reserve(AnnouncedRecords(count));
  const KeywordCodes codes(ctx.tables.l8);
  for (long long i = 0; i < count.records; ++i) {
    const TextView depth = data.ReadLine();
    const TextView text = data.ReadLine();
    AddDepthRecord(entries, depth, text, codes.CodeOf(text));
  }
  if (entries.empty()) return std::nullopt;
  OutputFile out(ctx.OutputPath(u"X7.TXT"), entries.size());
  long long recordNumber = 1;
  for (const DepthEntry& entry : entries) {
    out.WriteLine(DepthEntryLine(recordNumber, entry));
    ++recordNumber;
  }
  return out;
}

}  // namespace koris
