// What starting koris2nv-cli shares between the systems; each system's own calls are in
// cli_process_posix.cpp and cli_process_win32.cpp.
#include "support/cli_process.h"

namespace koris::test {

namespace fs = std::filesystem;

CliProgram::CliProgram(const fs::path& folder, fs::path workingFolder,
                       std::map<std::string, std::string> environment)
    : executable_(folder / fs::path(KORIS_CLI).filename()),
      workingFolder_(std::move(workingFolder)),
      environment_(std::move(environment)) {
  fs::create_directories(folder);
  std::error_code notLinked;
  fs::create_hard_link(KORIS_CLI, executable_, notLinked);
  if (notLinked) fs::copy_file(KORIS_CLI, executable_);
}

CliResult CliProgram::Run(const std::vector<std::string>& args, std::string_view input,
                          std::chrono::milliseconds timeout) const {
  return Start(args, input).Wait(timeout);
}

}  // namespace koris::test
