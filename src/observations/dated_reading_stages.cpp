#include <vector>

#include "conversion/data_file.h"
#include "conversion/output_file.h"
#include "observations/dated_reading.h"
#include "observations/stages.h"

namespace koris {
namespace {

// Where the value and the date stand among the comma fields of one record.
struct ReadingShape {
  char16_t marker;
  const char16_t* fileName;
  std::size_t fields;
  std::size_t value;
  std::size_t date;
};

void RunDatedReadingStage(RunContext& ctx, const ReadingShape& shape) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(shape.marker);
  if (count.skipped) return;
  OutputFile out(ctx.Files(), ctx.OutputPath(shape.fileName));
  const Text& year = ctx.titles.titl01[4];
  long long recordNumber = 1;
  std::vector<TextView> fields(shape.fields);
  for (long long i = 0; i < count.records; ++i) {
    for (TextView& field : fields) field = data.ReadField();
    // A reading without a value takes no line and no number.
    if (fields[shape.value].empty()) continue;
    WriteDatedReading(out, recordNumber, fields[shape.value], fields[shape.date], year);
  }
  out.Commit();
}

}  // namespace

void RunDatedReadingStages(RunContext& ctx) {
  RunDatedReadingStage(ctx, {u'H', u"N8.TXT", 4, 2, 3});
  RunDatedReadingStage(ctx, {u'W', u"N9.TXT", 2, 0, 1});
}

}  // namespace koris
