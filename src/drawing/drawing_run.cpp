#include "drawing/drawing_run.h"

#include "conversion/conversion_run.h"
#include "drawing/log_layout.h"
#include "drawing/svg_writer.h"

namespace koris {

std::variant<LogDrawing, RunProblem> DrawLog(Session& session, const Text& source) {
  LogReading reading;
  RunReport report = CheckRun(session, source, &reading);
  if (report.outcome == RunOutcome::EndedEarly) return std::move(report.problems.back());
  return LayOutLog(reading, report);
}

void SaveDrawingSvg(FileSystem& files, const Text& path, const LogDrawing& drawing) {
  files.WriteWhole(path, SvgOf(drawing));
}

}  // namespace koris
