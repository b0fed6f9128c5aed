#include <memory>
#include <optional>

#include "observations/interval_record.h"
#include "observations/keyword_code.h"
#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"

namespace koris {
namespace {

// The table of a session that keeps it between runs, read again when the file's stamp changed.
struct KeptL23 : KeptState {
  std::optional<FileStamp> stamp;
  L23Table table;
};

const L23Table& L23ForRun(RunContext& ctx, std::optional<L23Table>& ownOne) {
  Session& session = ctx.session;
  if (!session.keepBetweenRuns)
    return ownOne.emplace(L23Table::Load(ctx.Files(), ctx.DataFolder()));
  // Taken before the reading: a file changed in between is read again by the next run.
  const std::optional<FileStamp> stamp = ctx.Files().Stamp(ctx.DataFolder() + u"L23.txt");
  auto* kept = dynamic_cast<KeptL23*>(session.keptL23.get());
  if (!kept || kept->stamp != stamp) {
    auto fresh = std::make_unique<KeptL23>();
    fresh->stamp = stamp;
    fresh->table = L23Table::Load(ctx.Files(), ctx.DataFolder());
    kept = fresh.get();
    session.keptL23 = std::move(fresh);
  }
  return kept->table;
}

}  // namespace

void RunIntervalStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'E');
  if (ctx.SkipsOutputs(count, {OutputFileId::X6})) return;
  std::optional<L23Table> ownOne;
  const L23Table& l23 = L23ForRun(ctx, ownOne);
  const KeywordCodes codes(ctx.tables.l100);
  OutputFile out = ctx.Output(OutputFileId::X6);
  for (long long i = 0; i < count.records; ++i) {
    IntervalRecord record;
    for (TextView& line : record) line = data.ReadLine();
    out.WriteLine(IntervalRecordLine(out.NextRecordNumber(), record, l23.LookupL23Code(record[3]),
                                     codes.CodeOf(record[4])));
  }
  ctx.Commit(out);
}

}  // namespace koris
