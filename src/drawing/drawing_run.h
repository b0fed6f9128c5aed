#pragma once
// The drawing of a log as a check reads it, and its SVG file.
#include <functional>
#include <optional>
#include <variant>

#include "drawing/log_drawing.h"
#include "drawing/sheet_pages.h"
#include "run/run_report.h"
#include "run/session.h"

namespace koris {

// The drawing of the data file or exchange file at source (drive form), from the same reading a
// run does; nothing is written. A log a run could not read comes back as the problem that run
// would stop with.
std::variant<LogDrawing, RunProblem> DrawLog(Session& session, const Text& source);

// The same on pages, for printing and PDF: made a page at a time, for a caller that paints each
// page and lets it go.
std::variant<PagedSheet, RunProblem> DrawLogSheet(Session& session, const Text& source,
                                                  const PageSetup& setup);

// The drawing as an SVG file at path (drive form), written whole or not at all; throws
// FileError.
void SaveDrawingSvg(FileSystem& files, const Text& path, const LogDrawing& drawing);

// The drawing of the log at source as an SVG file at path, written a shape at a time as the
// sheet is laid out, so a long log's drawing is never held whole, and put in place whole or not
// at all. Nothing is written where the check stops: its problem comes back. Throws FileError.
std::optional<RunProblem> SaveLogSvg(Session& session, const Text& source, FileSystem& files,
                                     const Text& path);

// What paints a sheet's pages into a file: the PDF painter, which lives above the drawing.
using PageWriter = std::function<void(const PagedSheet& pages, WholeFile& file)>;

// The pages of the log at source, laid out for setup and painted by write into a file at path,
// put in place whole or not at all. Nothing is written where the check stops: its problem comes
// back. Throws FileError, and whatever write throws.
std::optional<RunProblem> SaveLogPages(Session& session, const Text& source, const PageSetup& setup,
                                       FileSystem& files, const Text& path,
                                       const PageWriter& write);

}  // namespace koris
