#include "observations/interval_record.h"
#include "observations/keyword_code.h"
#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"

namespace koris {

void RunIntervalStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'E');
  if (ctx.SkipsOutputs(count, {u"X6.TXT"})) return;
  const L23Table l23 = L23Table::Load(ctx.Files(), ctx.DataFolder());
  const KeywordCodes codes(ctx.tables.l100);
  OutputFile out(ctx.OutputPath(u"X6.TXT"));
  for (long long i = 0; i < count.records; ++i) {
    IntervalRecord record;
    for (TextView& line : record) line = data.ReadLine();
    out.WriteLine(IntervalRecordLine(out.NextRecordNumber(), record, l23.LookupL23Code(record[3]),
                                     codes.CodeOf(record[4])));
  }
  ctx.Commit(out, u"X6.TXT");
}

}  // namespace koris
