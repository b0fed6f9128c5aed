#pragma once
// What the drawing's tests share: the report of a check to lay a reading out with, whether a
// drawing shows a text, every page of a sheet at once, and the bundled examples.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <utility>
#include <variant>
#include <vector>

#include "drawing/log_drawing.h"
#include "drawing/sheet_pages.h"
#include "run/run_report.h"

namespace koris::test {

inline const std::filesystem::path kExamples =
    std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples";

// A check that wrote X1.TXT and met no problem.
inline RunReport CheckReport() {
  RunReport report = RunReport::Begun(u"C:\\LOG.jdf", {}, true);
  report.Output(OutputFileId::X1).state = OutputState::Written;
  return report;
}

inline bool Shows(const LogDrawing& drawing, TextView text) {
  return std::any_of(drawing.shapes.begin(), drawing.shapes.end(), [&](const DrawnShape& shape) {
    const auto* drawn = std::get_if<DrawnText>(&shape);
    return drawn && drawn->text == text;
  });
}

// Every page of the sheet at once, to look across them.
inline std::vector<LogDrawing> LayOutPages(LogReading reading, const RunReport& report,
                                           const PageSetup& setup) {
  const PagedSheet sheet(std::move(reading), report, setup);
  std::vector<LogDrawing> pages;
  pages.reserve(sheet.Count());
  for (std::size_t index = 0; index < sheet.Count(); ++index) pages.push_back(sheet.Page(index));
  return pages;
}

}  // namespace koris::test
