#include <stdexcept>
#include <vector>

#include "observations/dated_reading.h"
#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"

namespace koris {
namespace {

// Where the value and the date stand among the comma fields of one record.
struct ReadingShape {
  char16_t marker;
  OutputFileId file;
  std::size_t fields;
  std::size_t value;
  std::size_t date;
};

ReadingShape ShapeOf(char16_t marker) {
  if (marker == u'H') return {u'H', OutputFileId::N8, 4, 2, 3};
  if (marker == u'W') return {u'W', OutputFileId::N9, 2, 0, 1};
  throw std::invalid_argument("no dated-reading section with this marker");
}

}  // namespace

void RunDatedReadingStage(RunContext& ctx, char16_t marker) {
  const ReadingShape shape = ShapeOf(marker);
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(shape.marker);
  if (ctx.SkipsOutputs(count, {shape.file})) return;
  OutputFile out = ctx.Output(shape.file);
  const Text& year = ctx.surveyYear;
  std::vector<TextView> fields(shape.fields);
  for (long long i = 0; i < count.records; ++i) {
    for (TextView& field : fields) field = data.ReadField();
    // A reading without a value takes no line and no number.
    if (fields[shape.value].empty()) continue;
    out.WriteLine(
        DatedReadingLine(out.NextRecordNumber(), fields[shape.value], fields[shape.date], year));
    if (ctx.reading && shape.marker == u'W') {
      ctx.reading->waterLevels.push_back(
          {Text(fields[shape.value]), DatedReadingDate(fields[shape.date], year)});
    }
  }
  ctx.Commit(out);
}

}  // namespace koris
