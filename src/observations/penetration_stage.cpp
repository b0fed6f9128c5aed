#include "observations/penetration_record.h"
#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"
#include "text/fields.h"

namespace koris {

void RunPenetrationStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'C');
  if (ctx.SkipsOutputs(count, {OutputFileId::X5})) return;
  OutputFile out = ctx.Output(OutputFileId::X5);
  for (long long i = 0; i < count.records; ++i) {
    PenetrationRecord record;
    for (TextView& line : record) line = data.ReadLine();
    out.WriteLine(PenetrationRecordLine(out.NextRecordNumber(), record));
    if (ctx.reading) {
      ctx.reading->nValues.push_back({TrimSpaces(record[0]), TrimSpaces(RecordNValue(record))});
      ctx.reading->blows.push_back({TrimSpaces(record[1]),
                                    {TrimSpaces(record[2]), TrimSpaces(record[3]),
                                     TrimSpaces(record[4])}});
    }
  }
  ctx.Commit(out);
}

}  // namespace koris
