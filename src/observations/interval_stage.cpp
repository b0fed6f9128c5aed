#include "conversion/data_file.h"
#include "conversion/output_file.h"
#include "observations/interval_record.h"
#include "observations/keyword_code.h"
#include "observations/stages.h"

namespace koris {

std::optional<OutputFile> IntervalOutput(const RunContext& ctx, DataFile data,
                                         const L23Table& l23) {
  const SectionCount count = data.FindSection(u'E');
  if (count.skipped) return std::nullopt;
  OutputFile out(ctx.OutputPath(u"X6.TXT"), AnnouncedRecords(count));
  const KeywordCodes codes(ctx.tables.l100);
  long long recordNumber = 1;
  for (long long i = 0; i < count.records; ++i) {
    IntervalRecord record;
    for (TextView& line : record) line = data.ReadLine();
    out.WriteLine(IntervalRecordLine(recordNumber, record, l23.LookupL23Code(record[3]),
                                     codes.CodeOf(record[4])));
    ++recordNumber;
  }
  return out;
}

}  // namespace koris
