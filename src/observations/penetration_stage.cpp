#include "conversion/data_file.h"
#include "conversion/output_file.h"
#include "observations/penetration_record.h"
#include "observations/stages.h"

namespace koris {

std::optional<OutputFile> PenetrationOutput(const RunContext& ctx, DataFile data) {
  const SectionCount count = data.FindSection(u'C');
  if (count.skipped) return std::nullopt;
  OutputFile out(ctx.OutputPath(u"X5.TXT"), AnnouncedRecords(count));
  long long recordNumber = 1;
  for (long long i = 0; i < count.records; ++i) {
    PenetrationRecord record;
    for (TextView& line : record) line = data.ReadLine();
    WritePenetrationRecord(out, recordNumber, record);
  }
  return out;
}

}  // namespace koris
