// The command line and the console on POSIX, which are UTF-8 already.
#include <unistd.h>

#include "platform/console.h"

namespace koris {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseUtf8Console() {}

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

bool ErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

}  // namespace koris
