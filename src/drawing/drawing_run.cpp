#include "drawing/drawing_run.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "conversion/conversion_run.h"
#include "drawing/log_layout.h"
#include "drawing/svg_writer.h"

namespace koris {

namespace {

// What a check reads of the log, laid out by layOut, or the problem that stopped the check.
template <typename LayOut>
std::variant<std::invoke_result_t<LayOut, LogReading, const RunReport&>, RunProblem> CheckedLayout(
    Session& session, const Text& source, LayOut layOut) {
  LogReading reading;
  RunReport report = CheckRun(session, source, &reading);
  if (report.outcome == RunOutcome::EndedEarly) return std::move(report.problems.back());
  return layOut(std::move(reading), report);
}

}  // namespace

std::variant<LogDrawing, RunProblem> DrawLog(Session& session, const Text& source) {
  return CheckedLayout(session, source, [](LogReading reading, const RunReport& report) {
    return LayOutLog(reading, report);
  });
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

std::optional<RunProblem> SaveLogSvg(Session& session, const Text& source, FileSystem& files,
                                     const Text& path) {
  const std::variant<std::monostate, RunProblem> saved =
      CheckedLayout(session, source, [&](LogReading reading, const RunReport& report) {
        const std::unique_ptr<WholeFile> file = files.CreateWhole(path);
        // Elements gathered into writes of a useful size: a long log has a million of them.
        constexpr std::size_t kWriteSize = 1 << 16;
        std::string pending;
        const auto write = [&](std::string bytes) {
          pending += bytes;
          if (pending.size() < kWriteSize) return;
          file->Write(pending);
          pending.clear();
        };
        LayOutLog(
            reading, report, [&](const LogDrawing& frame) { write(SvgStartOf(frame)); },
            [&](DrawnShape shape) { write(SvgElementOf(shape)); });
        pending += kSvgEnd;
        file->Write(pending);
        file->Commit();
        return std::monostate{};
      });
  if (const auto* problem = std::get_if<RunProblem>(&saved)) return *problem;
  return std::nullopt;
}

std::optional<RunProblem> SaveLogPages(Session& session, const Text& source, const PageSetup& setup,
                                       FileSystem& files, const Text& path,
                                       const PageWriter& write) {
  std::variant<PagedSheet, RunProblem> drawn = DrawLogSheet(session, source, setup);
  if (auto* problem = std::get_if<RunProblem>(&drawn)) return std::move(*problem);
  const std::unique_ptr<WholeFile> file = files.CreateWhole(path);
  write(std::get<PagedSheet>(drawn), *file);
  file->Commit();
  return std::nullopt;
}

}  // namespace koris
