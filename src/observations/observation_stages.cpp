#include "observations/observation_stages.h"

#include "observations/stages.h"

namespace koris {
namespace {

using StageMaker = std::optional<OutputFile> (*)(const RunContext&, DataFile, const L23Table&);

// In the order the stages run.
constexpr std::array<StageMaker, 6> kStageMakers = {
    [](const RunContext& ctx, DataFile data, const L23Table&) {
      return PenetrationOutput(ctx, std::move(data));
    },
    [](const RunContext& ctx, DataFile data, const L23Table&) {
      return RemarkOutput(ctx, std::move(data));
    },
    [](const RunContext& ctx, DataFile data, const L23Table& l23) {
      return IntervalOutput(ctx, std::move(data), l23);
    },
    [](const RunContext& ctx, DataFile data, const L23Table&) {
      return KeywordTextOutput(ctx, std::move(data));
    },
    [](const RunContext& ctx, DataFile data, const L23Table&) {
      return DatedReadingOutput(ctx, std::move(data), u'H');
    },
    [](const RunContext& ctx, DataFile data, const L23Table&) {
      return DatedReadingOutput(ctx, std::move(data), u'W');
    },
};
constexpr std::size_t kInterval = 2;

}  // namespace

ObservationStages::ObservationStages(RunContext& ctx) {
  std::array<std::optional<DataFile>, kStages> readings;
  for (std::optional<DataFile>& reading : readings) reading.emplace(ctx.OpenDataFile());
  // Read here, as the stage would have read it; what goes wrong ends the run at the stage's turn.
  std::exception_ptr intervalFault;
  try {
    // The stage's own reading: its search starts at the top again.
    if (!readings[kInterval]->FindSection(u'E').skipped) {
      l23_ = L23Table::Load(ctx.Files(), ctx.DataFolder());
    }
  } catch (...) {
    intervalFault = std::current_exception();
  }
  // Made on this thread instead when no other can be started.
  work_ = std::async(std::launch::async | std::launch::deferred,
                     [this, &ctx, readings = std::move(readings), intervalFault]() mutable {
                       Make(ctx, std::move(readings), intervalFault);
                     });
}

void ObservationStages::Make(const RunContext& ctx,
                             std::array<std::optional<DataFile>, kStages> readings,
                             std::exception_ptr intervalFault) {
  static_assert(kStageMakers.size() == kStages);
  for (std::size_t stage = 0; stage < kStages; ++stage) {
    try {
      if (stage == kInterval && intervalFault) std::rethrow_exception(intervalFault);
      results_[stage].file = kStageMakers[stage](ctx, std::move(*readings[stage]), l23_);
    } catch (...) {
      // The stages after a failed one would never have run.
      results_[stage].fault = std::current_exception();
      return;
    }
  }
}

void ObservationStages::Commit(FileSystem& files) {
  work_.get();
  for (Result& result : results_) {
    if (result.fault) std::rethrow_exception(result.fault);
    if (result.file) result.file->Commit(files);
  }
}

}  // namespace koris
