#include "cli/cli_options.h"

namespace koris::cli {

const char kUsage[] =
    "Usage: koris2nv-cli [--yes|--no] SOURCE DESTINATION\n"
    "Converts the boring-log data file SOURCE into the output files in the folder DESTINATION,\n"
    "as the run button of the window does, with DataFolder from the same settings file.\n"
    "  SOURCE       the data file, as a native path or in drive form (C:\\LOGS\\A.jdf)\n"
    "  DESTINATION  the folder as typed into the destination box (C:\\OUT); a native absolute\n"
    "               path is first turned into drive form\n"
    "  --yes, --no  the answer when the destination folder is missing; without either the\n"
    "               question is asked on a terminal, and answered No without one\n"
    "Messages go to stderr, the completion text to stdout.\n"
    "Exit status: 0 the run completed; 1 it ended early or completed with problems;\n"
    "2 a usage error or no usable DataFolder setting.\n";

std::variant<Options, HelpWanted, UsageError> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> paths;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (optionsEnded || arg.size() < 2 || !arg.starts_with("-")) {
      paths.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return HelpWanted{};
    } else if (arg == "--yes" || arg == "--no") {
      const bool yes = arg == "--yes";
      if (options.createFolder && *options.createFolder != yes) {
        return UsageError{"--yes and --no exclude each other"};
      }
      options.createFolder = yes;
    } else {
      return UsageError{"unknown option " + arg};
    }
  }
  if (paths.size() != 2) return UsageError{"SOURCE and DESTINATION are both needed"};
  options.source = paths[0];
  options.destination = paths[1];
  return options;
}

}  // namespace koris::cli
