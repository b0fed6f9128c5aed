#pragma once
// The command line of koris2nv-cli.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drawing/sheet_pages.h"

namespace koris::cli {

// What a call does: converts, unless one other mode is named.
enum class Mode {
  Convert,
  Check,       // --check: what a run would do, nothing written
  Dictionary,  // --dictionary: what the soil-name dictionary holds, nothing written
  ToJdf,       // --to-jdf: an exchange file's data file, written
  Draw,        // --draw: the boring log sheet, written as SVG or PDF; a delivery's sheets into a
               // folder
};

struct UsageError {
  std::string reason;
};

struct Options {
  Mode mode = Mode::Convert;
  std::optional<bool> createFolder;       // --yes / --no; nothing asks on a terminal
  std::optional<std::string> dataFolder;  // --data-folder, instead of the settings file
  bool json = false;                      // --json: the report as one JSON document
  std::vector<std::string> sources;  // as given (UTF-8); one for a check or a single run, none for
                                     // the dictionary
  std::string destination;  // empty for a check or the dictionary; the data file for --to-jdf,
                            // the SVG or PDF file or the sheets' folder for --draw
  PageSetup page;           // --scale, --paper: the pages of a PDF
  bool pageNamed = false;   // --scale or --paper was given
  bool svg = false;         // --svg: a delivery's sheets as SVG
};

// What --draw cannot do with one log drawn into one file (a source that is no folder): page options
// for an SVG file, or --svg for a PDF file.
std::optional<UsageError> SingleSheetUsage(const Options& options);

// Whether a --draw destination names a PDF file: it ends in ".pdf", in any case.
bool IsPdfPath(const std::string& path);

struct HelpWanted {};
struct VersionWanted {};

// --help and --version answer whatever else the line holds; otherwise the first fault of the line
// is the usage error.
std::variant<Options, HelpWanted, VersionWanted, UsageError> ParseOptions(
    const std::vector<std::string>& args);

extern const char kUsage[];
// The program's name and version, as --version prints it.
extern const char kVersion[];

}  // namespace koris::cli
