#include "observations/depth_entries.h"
#include "observations/keyword_code.h"
#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"

namespace koris {

void RunKeywordTextStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'G');
  if (ctx.SkipsOutputs(count, {OutputFileId::X7})) return;
  std::vector<DepthEntry> entries;
  const KeywordCodes codes(ctx.tables.l8);
  for (long long i = 0; i < count.records; ++i) {
    const TextView depth = data.ReadLine();
    const TextView text = data.ReadLine();
    AddDepthRecord(entries, depth, text, codes.CodeOf(text));
  }
  if (entries.empty()) {
    ctx.NoEntriesFor(OutputFileId::X7);
    return;
  }
  OutputFile out = ctx.Output(OutputFileId::X7);
  for (const DepthEntry& entry : entries)
    out.WriteLine(DepthEntryLine(out.NextRecordNumber(), entry));
  ctx.Commit(out);
}

}  // namespace koris
