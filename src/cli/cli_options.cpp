#include "cli/cli_options.h"

namespace koris::cli {

const char kUsage[] =
    "Usage: koris2nv-cli [--yes|--no] [--data-folder FOLDER] SOURCE DESTINATION\n"
    "       koris2nv-cli [--yes|--no] [--data-folder FOLDER] [--json] SOURCE... DESTINATION\n"
    "       koris2nv-cli --check [--data-folder FOLDER] [--json] SOURCE\n"
    "       koris2nv-cli --dictionary [--data-folder FOLDER] [--json]\n"
    "       koris2nv-cli --to-jdf XML JDF\n"
    "       koris2nv-cli --draw [--data-folder FOLDER] SOURCE FILE.svg\n"
    "       koris2nv-cli --help | --version\n"
    "Converts the boring-log data file SOURCE into the output files in the folder DESTINATION,\n"
    "as the run button of the window does, with DataFolder from the same settings file, and\n"
    "reports what it did: each output file, each soil name registered, each problem.\n"
    "SOURCE may also be a boring exchange file (BEDnnnn.XML, any name ending in .xml), converted\n"
    "as the data file it makes. With several SOURCEs, or a folder (every *.jdf and *BED*.xml in\n"
    "it, not the index BORING.XML), each file goes into\n"
    "DESTINATION\\<its name without extension>, as a run of its own would convert it; a name\n"
    "an earlier file of the call took gets ~2, ~3, ... appended. A summary ends the output.\n"
    "  SOURCE       the data file: a native path, absolute or relative to the current folder,\n"
    "               or a path in drive form (C:\\LOGS\\A.jdf)\n"
    "  DESTINATION  the folder: a native path, absolute or relative, or in drive form as typed\n"
    "               into the destination box (C:\\OUT)\n"
    "  --yes, --no  the answer when the destination folder is missing; without either the\n"
    "               question is asked on a terminal, and answered No without one\n"
    "  --data-folder FOLDER\n"
    "               the data folder (tables and soil-name dictionary) for this run, native or in\n"
    "               drive form, instead of line 2 of ZovrinV5.ini; no settings file is written\n"
    "  --check      reads SOURCE, the tables and the soil-name dictionary and reports what a\n"
    "               run would do, the names it would register included; writes nothing; a\n"
    "               folder as SOURCE checks every *.jdf in it\n"
    "  --dictionary reports what the soil-name dictionary holds: the records of each file,\n"
    "               the codes left for new names, names recorded twice, codes given to more\n"
    "               than one name, lines that are no record, and names written in several\n"
    "               ways; writes nothing\n"
    "  --json       the report as one JSON document on stdout instead of lines\n"
    "  --to-jdf XML JDF\n"
    "               writes the data file that the exchange file XML makes, to look at; problems\n"
    "               on stdout, as a run reports them\n"
    "  --draw SOURCE FILE.svg\n"
    "               writes the drawing of the log: the layer column beside the depth scale, the\n"
    "               N values, the water levels and the remarks, read as a check reads SOURCE;\n"
    "               exit 1 when the log cannot be read\n"
    "With several files and stderr on a terminal, a line such as [12/120] B-12.jdf shows the\n"
    "file in hand (not with --json).\n"
    "  --version    prints the program's name and version\n"
    "Native paths are turned into drive form: Z: is the root of the file system, and further\n"
    "drive letters are the links in dosdevices/ beside ZovrinV5.ini in $XDG_CONFIG_HOME/koris2nv\n"
    "(default ~/.config/koris2nv).\n"
    "Messages go to stderr; the completion text and the report, one line per item, to stdout.\n"
    "Exit status: 0 the run completed (a check: a run would complete without problems; several\n"
    "files: every one completed; the dictionary: nothing wrong in it); 1 it ended early or\n"
    "completed with problems (the dictionary: a duplicate name, a shared code or a line that is\n"
    "no record, or no report could be made); 2 a usage error, no usable data folder, or a\n"
    "DESTINATION of several files that is a file.\n";

const char kVersion[] = "koris2nv-cli " KORIS_VERSION "\n";

std::variant<Options, HelpWanted, VersionWanted, UsageError> ParseOptions(
    const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> paths;
  bool optionsEnded = false;
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    if (optionsEnded || arg->size() < 2 || !arg->starts_with("-")) {
      paths.push_back(*arg);
    } else if (*arg == "--") {
      optionsEnded = true;
    } else if (*arg == "--help" || *arg == "-h") {
      return HelpWanted{};
    } else if (*arg == "--version") {
      return VersionWanted{};
    } else if (*arg == "--check") {
      options.check = true;
    } else if (*arg == "--dictionary") {
      options.dictionary = true;
    } else if (*arg == "--json") {
      options.json = true;
    } else if (*arg == "--to-jdf") {
      options.toJdf = true;
    } else if (*arg == "--draw") {
      options.draw = true;
    } else if (*arg == "--yes" || *arg == "--no") {
      const bool yes = *arg == "--yes";
      if (options.createFolder && *options.createFolder != yes) {
        return UsageError{"--yes and --no exclude each other"};
      }
      options.createFolder = yes;
    } else if (*arg == "--data-folder" || arg->starts_with("--data-folder=")) {
      if (options.dataFolder) return UsageError{"--data-folder is given twice"};
      if (arg->starts_with("--data-folder=")) {
        options.dataFolder = arg->substr(arg->find('=') + 1);
      } else if (++arg != args.end()) {
        options.dataFolder = *arg;
      } else {
        return UsageError{"--data-folder needs a folder"};
      }
      if (options.dataFolder->empty()) return UsageError{"--data-folder needs a folder"};
    } else {
      return UsageError{"unknown option " + *arg};
    }
  }
  if (options.draw) {
    if (options.check || options.dictionary || options.toJdf || options.json ||
        options.createFolder) {
      return UsageError{"--draw takes no --check, --dictionary, --to-jdf, --json, --yes or --no"};
    }
    if (paths.size() != 2) return UsageError{"--draw takes SOURCE and FILE.svg"};
    options.sources = {paths[0]};
    options.destination = paths[1];
    return options;
  }
  if (options.dictionary) {
    if (options.check) return UsageError{"--dictionary and --check exclude each other"};
    if (options.createFolder) return UsageError{"--dictionary makes no folder: no --yes or --no"};
    if (!paths.empty()) return UsageError{"--dictionary takes no SOURCE or DESTINATION"};
    return options;
  }
  if (options.toJdf) {
    // The data folder plays no part; naming it is harmless.
    if (options.check || options.json || options.createFolder) {
      return UsageError{"--to-jdf takes no --check, --json, --yes or --no"};
    }
    if (paths.size() != 2) return UsageError{"--to-jdf takes XML and JDF"};
    options.sources = {paths[0]};
    options.destination = paths[1];
    return options;
  }
  if (options.check) {
    if (options.createFolder) return UsageError{"--check makes no folder: no --yes or --no"};
    if (paths.size() != 1) return UsageError{"--check takes one SOURCE"};
    options.sources = paths;
    return options;
  }
  if (paths.size() < 2) return UsageError{"SOURCE and DESTINATION are both needed"};
  options.destination = paths.back();
  paths.pop_back();
  options.sources = std::move(paths);
  return options;
}

}  // namespace koris::cli
