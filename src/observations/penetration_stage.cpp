#include "observations/penetration_record.h"
#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"

namespace koris {

void RunPenetrationStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'C');
  if (ctx.SkipsOutputs(count, {u"X5.TXT"})) return;
  OutputFile out(ctx.OutputPath(u"X5.TXT"));
  for (long long i = 0; i < count.records; ++i) {
    PenetrationRecord record;
    for (TextView& line : record) line = data.ReadLine();
    out.WriteLine(PenetrationRecordLine(out.NextRecordNumber(), record));
  }
  ctx.Commit(out, u"X5.TXT");
}

}  // namespace koris
