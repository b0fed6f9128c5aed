#pragma once
// The command line of koris2nv-cli.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace koris::cli {

struct Options {
  std::optional<bool> createFolder;       // --yes / --no; nothing asks on a terminal
  std::optional<std::string> dataFolder;  // --data-folder, instead of the settings file
  bool check = false;                     // --check: what a run would do, nothing written
  bool dictionary = false;  // --dictionary: what the soil-name dictionary holds, nothing written
  bool json = false;        // --json: the report as one JSON document
  bool toJdf = false;       // --to-jdf: an exchange file's data file, written
  bool draw = false;        // --draw: the drawing of the log, written as SVG
  std::vector<std::string> sources;  // as given (UTF-8); one for a check or a single run, none for
                                     // the dictionary
  std::string destination;  // empty for a check or the dictionary; the data file for --to-jdf,
                            // the SVG file for --draw
};

struct HelpWanted {};
struct VersionWanted {};

struct UsageError {
  std::string reason;
};

std::variant<Options, HelpWanted, VersionWanted, UsageError> ParseOptions(
    const std::vector<std::string>& args);

extern const char kUsage[];
// The program's name and version, as --version prints it.
extern const char kVersion[];

}  // namespace koris::cli
