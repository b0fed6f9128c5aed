#pragma once
// koris2nv-cli started from a test as a child process. The program writes its marker file into
// the folder that holds it, so a test runs its own link of the executable, kept in its scratch
// folder. Every call that handles processes is in cli_process_posix.cpp or cli_process_win32.cpp.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koris::test {

// How a run ended, and what it wrote.
struct CliResult {
  // The exit code of a run that was killed, on every system.
  static constexpr int kKilled = -9;

  int exitCode = -1;      // the exit status, or minus the signal that ended the run
  bool timedOut = false;  // killed for running past its time
  std::string out;
  std::string err;
};

// True when the text a run wrote holds part.
inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A run started in the background. One still going when this is destroyed is killed.
class CliRun {
 public:
  CliRun(CliRun&&) noexcept;
  CliRun& operator=(CliRun&&) noexcept;
  ~CliRun();

  // Kills the run at once; false when it had already been waited for.
  bool Kill();
  // Waits for the end of the run; one still going after the timeout is killed.
  CliResult Wait(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

 private:
  friend class CliProgram;
  struct Process;
  explicit CliRun(std::unique_ptr<Process> process);

  std::unique_ptr<Process> process_;
};

class CliProgram {
 public:
  static constexpr std::chrono::milliseconds kTimeout = std::chrono::seconds(60);

  // Hard-links the executable into `folder` (made if missing), or copies it where linking fails,
  // as across file systems. Runs start in `workingFolder` with `environment` set over the test's
  // own. Sanitizer findings end a run with 99 (address) or 98 (undefined behaviour), so they are
  // never taken for the program's own exit status 1.
  CliProgram(const std::filesystem::path& folder, std::filesystem::path workingFolder,
             std::map<std::string, std::string> environment = {});

  // The folder that holds the program: where its marker file goes.
  std::filesystem::path Folder() const { return executable_.parent_path(); }

  // One whole run with `input` as its stdin.
  CliResult Run(const std::vector<std::string>& args, std::string_view input = {},
                std::chrono::milliseconds timeout = kTimeout) const;
  CliRun Start(const std::vector<std::string>& args, std::string_view input = {}) const;

 private:
  std::filesystem::path executable_;
  std::filesystem::path workingFolder_;
  std::map<std::string, std::string> environment_;
};

}  // namespace koris::test
