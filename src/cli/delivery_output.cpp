#include "cli/delivery_output.h"

#include <algorithm>
#include <ostream>

#include "cli/progress_line.h"
#include "drawing/delivery_text.h"
#include "pdf/sheet_writing.h"
#include "platform/codec.h"
#include "run/messages.h"

namespace koris::cli {

bool IsDelivery(const FileSystem& files, const std::vector<Text>& sources) {
  return sources.size() > 1 ||
         std::ranges::any_of(sources, [&](const Text& source) { return files.IsFolder(source); });
}

int DrawDeliverySheets(Session& session, const Options& options, const std::vector<Text>& sources,
                       const Text& folder, const CallWorld& world) {
  if (DestinationIsFile(world.files, folder)) {
    world.err << EncodeUtf8(messages::DestinationIsFile(folder)) << '\n';
    return kExitUsage;
  }
  const SheetWriting writing = SheetWritingOfThisBuild(options.svg, options.page);
  if (!options.svg && writing.type == SheetType::Svg) {
    world.err << EncodeUtf8(delivery_text::kSvgInsteadOfPdf) << '\n';
  }
  const std::vector<BatchItem> plan = PlanDelivery(world.files, sources, folder, writing.type);
  ProgressLine progress(plan.size() > 1 && world.errorIsTerminal, world.err);
  const std::vector<DeliveryRow> rows =
      DrawDelivery(session, folder, plan, writing, [&](std::size_t done, const DeliveryRow& row) {
        progress.Show(done - 1, plan.size(), row.source);
      });
  progress.Clear();
  for (const Text& line : delivery_text::Summary(rows)) world.out << EncodeUtf8(line) << '\n';
  world.out.flush();
  const bool allSaved =
      std::ranges::none_of(rows, [](const DeliveryRow& row) { return row.problem.has_value(); });
  return allSaved ? kExitCompleted : kExitNotCompleted;
}

}  // namespace koris::cli
