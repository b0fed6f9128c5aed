#include "cli/cli_options.h"

#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace koris::cli {

const char kUsage[] =
    "Usage: koris2nv-cli [--yes|--no] [--data-folder FOLDER] SOURCE DESTINATION\n"
    "       koris2nv-cli [--yes|--no] [--data-folder FOLDER] [--json] SOURCE... DESTINATION\n"
    "       koris2nv-cli --check [--data-folder FOLDER] [--json] SOURCE\n"
    "       koris2nv-cli --dictionary [--data-folder FOLDER] [--json]\n"
    "       koris2nv-cli --to-jdf XML JDF\n"
    "       koris2nv-cli --draw [--data-folder FOLDER] SOURCE FILE.svg\n"
    "       koris2nv-cli --draw [--data-folder FOLDER] [--scale 50|100|200] [--paper A4|A3]\n"
    "                    SOURCE FILE.pdf\n"
    "       koris2nv-cli --draw [--data-folder FOLDER] [--svg] [--scale 50|100|200]\n"
    "                    [--paper A4|A3] SOURCE... FOLDER\n"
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
    "               folder as SOURCE checks every *.jdf and *BED*.xml in it\n"
    "  --dictionary reports what the soil-name dictionary holds: the records of each file,\n"
    "               the codes left for new names, names recorded twice, codes given to more\n"
    "               than one name, lines that are no record, and names written in several\n"
    "               ways; writes nothing\n"
    "  --json       the report as one JSON document on stdout instead of lines\n"
    "  --to-jdf XML JDF\n"
    "               writes the data file that the exchange file XML makes, to look at; problems\n"
    "               on stdout, as a run reports them\n"
    "  --draw SOURCE FILE.svg\n"
    "               writes the boring log sheet of the log, read as a check reads SOURCE: the\n"
    "               title block, the depth scale, elevations, thicknesses and depths, the soil\n"
    "               column with its patterns, names and codes, colours, remarks, water levels\n"
    "               and the standard penetration tests with the N graph, as one continuous page;\n"
    "               exit 1 when the log cannot be read\n"
    "  --draw SOURCE FILE.pdf\n"
    "               the same sheet on pages, each with the title block and the headings;\n"
    "               --scale 50, 100 (the default) or 200 for 1:50, 1:100 or 1:200, --paper A4\n"
    "               (the default) or A3, portrait\n"
    "  --draw SOURCE... FOLDER\n"
    "               with several SOURCEs, or a folder among them (its own *.jdf and *BED*.xml,\n"
    "               not its subfolders'), the PDF sheet of each log into FOLDER, made if\n"
    "               missing, named after its source with the extension in the source's case:\n"
    "               BED0001.XML gives BED0001.PDF, sample.jdf gives sample.pdf, a name met\n"
    "               again gets ~2, ~3, ...; --svg writes SVG sheets instead, as a build that\n"
    "               cannot write PDF does (it says so once); the logs are drawn on all the\n"
    "               machine's cores and a summary ends the output; exit 1 when any log could\n"
    "               not be drawn\n"
    "  --help       prints this text\n"
    "  --version    prints the program's name and version\n"
    "With several files and stderr on a terminal, a line such as [12/120] B-12.jdf shows the\n"
    "file in hand (not with --json).\n"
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

namespace {

// What each mode takes besides the data folder, which every one takes (--to-jdf needs none;
// naming it is harmless).
struct ModeRule {
  Mode mode;
  std::string_view flag;  // empty for the conversion, which no flag names
  bool takesJson;
  bool takesAnswer;  // --yes, --no
  std::size_t fewestPaths;
  std::size_t mostPaths;
  bool lastPathIsDestination;
  const char* pathsReason;  // the usage error of another count of paths
};

constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

constexpr char kPagesOfPdf[] = "--scale and --paper are for the pages of PDF sheets";

constexpr std::array<ModeRule, 5> kModeRules = {{
    {Mode::Convert, "", true, true, 2, kAnyNumber, true, "SOURCE and DESTINATION are both needed"},
    {Mode::Check, "--check", true, false, 1, 1, false, "--check takes one SOURCE"},
    {Mode::Dictionary, "--dictionary", true, false, 0, 0, false,
     "--dictionary takes no SOURCE or DESTINATION"},
    {Mode::ToJdf, "--to-jdf", false, false, 2, 2, true, "--to-jdf takes XML and JDF"},
    {Mode::Draw, "--draw", false, false, 2, kAnyNumber, true,
     "--draw takes SOURCE and FILE.svg or FILE.pdf, or SOURCE... and FOLDER"},
}};

const ModeRule* RuleOfFlag(std::string_view arg) {
  for (const ModeRule& rule : kModeRules) {
    if (!rule.flag.empty() && rule.flag == arg) return &rule;
  }
  return nullptr;
}

// The options and paths the mode takes, or the usage error of the first it does not.
std::optional<UsageError> TakeForMode(const ModeRule& rule, Options& options,
                                      std::vector<std::string> paths) {
  const std::string flag(rule.flag);
  if (options.json && !rule.takesJson) return UsageError{flag + " takes no --json"};
  if (options.createFolder && !rule.takesAnswer) {
    return UsageError{flag + " makes no folder: no --yes or --no"};
  }
  if (paths.size() < rule.fewestPaths || paths.size() > rule.mostPaths) {
    return UsageError{rule.pathsReason};
  }
  if (rule.lastPathIsDestination) {
    options.destination = paths.back();
    paths.pop_back();
  }
  options.sources = std::move(paths);
  return std::nullopt;
}

// --scale and --paper, or the usage error of a value they do not take.
std::optional<UsageError> TakePageOption(const std::string& name, const std::string& value,
                                         PageSetup& page) {
  if (name == "--scale") {
    for (const int scale : {50, 100, 200}) {
      if (value == std::to_string(scale)) {
        page.scale = scale;
        return std::nullopt;
      }
    }
    return UsageError{"--scale takes 50, 100 or 200"};
  }
  if (value == "A4" || value == "a4") {
    page.paper = Paper::A4;
  } else if (value == "A3" || value == "a3") {
    page.paper = Paper::A3;
  } else {
    return UsageError{"--paper takes A4 or A3"};
  }
  return std::nullopt;
}

}  // namespace

bool IsPdfPath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".pdf";
}

std::variant<Options, HelpWanted, VersionWanted, UsageError> ParseOptions(
    const std::vector<std::string>& args) {
  Options options;
  const ModeRule* mode = &kModeRules[0];
  std::vector<std::string> paths;
  // The line is read to its end after a fault: a later --help or --version still answers.
  std::optional<UsageError> fault;
  const auto refuse = [&](std::string reason) {
    if (!fault) fault = UsageError{std::move(reason)};
  };
  bool optionsEnded = false;
  std::set<std::string> pageNamed;
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    if (optionsEnded || arg->size() < 2 || !arg->starts_with("-")) {
      paths.push_back(*arg);
    } else if (*arg == "--") {
      optionsEnded = true;
    } else if (*arg == "--help" || *arg == "-h") {
      return HelpWanted{};
    } else if (*arg == "--version") {
      return VersionWanted{};
    } else if (const ModeRule* named = RuleOfFlag(*arg)) {
      if (mode->flag.empty() || mode == named) {
        mode = named;
      } else {
        refuse(std::string(mode->flag) + " and " + *arg + " exclude each other: one mode per call");
      }
    } else if (*arg == "--json") {
      options.json = true;
    } else if (*arg == "--svg") {
      options.svg = true;
    } else if (*arg == "--yes" || *arg == "--no") {
      const bool yes = *arg == "--yes";
      if (options.createFolder && *options.createFolder != yes) {
        refuse("--yes and --no exclude each other");
      }
      options.createFolder = yes;
    } else if (*arg == "--data-folder" || arg->starts_with("--data-folder=")) {
      std::string folder;
      if (*arg != "--data-folder") {
        folder = arg->substr(arg->find('=') + 1);
      } else if (std::next(arg) != args.end()) {
        folder = *++arg;
      }
      if (options.dataFolder) {
        refuse("--data-folder is given twice");
      } else if (folder.empty()) {
        refuse("--data-folder needs a folder");
      } else {
        options.dataFolder = std::move(folder);
      }
    } else if (const std::string name = arg->substr(0, arg->find('='));
               name == "--scale" || name == "--paper") {
      std::string value;
      if (*arg != name) {
        value = arg->substr(name.size() + 1);
      } else if (std::next(arg) != args.end()) {
        value = *++arg;
      }
      if (pageNamed.count(name)) refuse(name + " is given twice");
      pageNamed.insert(name);
      if (auto wrong = TakePageOption(name, value, options.page)) refuse(std::move(wrong->reason));
    } else {
      refuse("unknown option " + *arg);
    }
  }
  if (!fault) fault = TakeForMode(*mode, options, std::move(paths));
  options.pageNamed = !pageNamed.empty();
  if (!fault && options.svg && mode->mode != Mode::Draw) fault = UsageError{"--svg is for --draw"};
  if (!fault && options.pageNamed && (mode->mode != Mode::Draw || options.svg)) {
    fault = UsageError{kPagesOfPdf};
  }
  if (fault) return *fault;
  options.mode = mode->mode;
  return options;
}

std::optional<UsageError> SingleSheetUsage(const Options& options) {
  const bool pdf = IsPdfPath(options.destination);
  if (options.pageNamed && !pdf) return UsageError{kPagesOfPdf};
  if (options.svg && pdf) {
    return UsageError{
        "--svg is for a folder of sheets; one sheet is SVG or PDF by its file's name"};
  }
  return std::nullopt;
}

}  // namespace koris::cli
