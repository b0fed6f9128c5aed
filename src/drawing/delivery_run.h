#pragma once
// A delivery's sheets drawn in one call, on all the machine's cores.
#include <functional>
#include <optional>
#include <vector>

#include "conversion/batch_run.h"
#include "drawing/delivery_plan.h"
#include "drawing/drawing_run.h"

namespace koris {

// How the sheets are written: SVG, or pages on paper painted by a page writer (the PDF's).
struct SheetWriting {
  SheetType type = SheetType::Svg;
  PageSetup page;
  PageWriter writePages;
};

struct DeliveryRow {
  Text source;
  Text sheet;                         // empty where nothing was planned
  std::optional<RunProblem> problem;  // why no sheet was written
};

// Each sheet as it is written or fails, on the caller's thread, in the order they end; done
// counts this one.
using DeliveryProgress = std::function<void(std::size_t done, const DeliveryRow& row)>;

// Makes the folder of the sheets when missing, with the folders above it, then draws each item of
// the plan (PlanDelivery) into its destination, written whole. As many logs are drawn at once as
// the machine has cores, each worker with a session of its own over session's file system and
// data folder: drawing reads the data folder as a check does and writes nothing there. A log that
// cannot be read, drawn or written costs its own sheet only. Returns a row per item, in the plan's
// order.
std::vector<DeliveryRow> DrawDelivery(const Session& session, TextView folder,
                                      const std::vector<BatchItem>& plan,
                                      const SheetWriting& writing,
                                      const DeliveryProgress& progress);

}  // namespace koris
