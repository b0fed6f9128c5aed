#pragma once
// One call of koris2nv-cli: its line read, and the one mode it names run.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace koris::cli {

constexpr int kExitCompleted = 0;
constexpr int kExitNotCompleted = 1;
constexpr int kExitUsage = 2;

// What a call works with: the program's own machine in main, a scratch one in a fuzz target.
struct CallWorld {
  FileSystem& files;
  // Asked only by a run that needs it: finding the folder may make it.
  std::function<std::filesystem::path()> markerFolder;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool inputIsTerminal;
  bool errorIsTerminal;
};

// The exit status of the call with these arguments (UTF-8): 0, 1 or 2, as the usage text says.
int RunCall(const std::vector<std::string>& args, const CallWorld& world);

}  // namespace koris::cli
