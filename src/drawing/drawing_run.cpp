#include "drawing/drawing_run.h"

#include <type_traits>
#include <utility>

#include "conversion/conversion_run.h"
#include "drawing/log_layout.h"
#include "drawing/svg_writer.h"

namespace koris {

namespace {

// What a check reads of the log, laid out by layOut, or the problem that stopped the check.
template <typename LayOut>
std::variant<std::invoke_result_t<LayOut, LogReading, const RunReport&>, RunProblem>
CheckedLayout(Session& session, const Text& source, LayOut layOut) {
  LogReading reading;
  RunReport report = CheckRun(session, source, &reading);
  if (report.outcome == RunOutcome::EndedEarly) return std::move(report.problems.back());
  return layOut(std::move(reading), report);
}

}  // namespace

std::variant<LogDrawing, RunProblem> DrawLog(Session& session, const Text& source) {
  return CheckedLayout(session, source, LayOutLog);
}

std::variant<PagedSheet, RunProblem> DrawLogSheet(Session& session, const Text& source,
                                                  const PageSetup& setup) {
  return CheckedLayout(session, source, [&setup](LogReading reading, const RunReport& report) {
    return PagedSheet(std::move(reading), report, setup);
  });
}

void SaveDrawingSvg(FileSystem& files, const Text& path, const LogDrawing& drawing) {
  files.WriteWhole(path, SvgOf(drawing));
}

}  // namespace koris
