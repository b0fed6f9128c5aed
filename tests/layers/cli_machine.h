#pragma once
// A scratch machine for koris2nv-cli runs that register layer names: the settings, drive C:, a
// data folder with the lookup tables of the x1_x3 case and a small dictionary, and boring logs
// whose layer section is generated. Runs are started as child processes, so tests can run several
// at once or kill them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "text/codec.h"

extern char** environ;

namespace koris::test {

class CliMachine {
 public:
  CliMachine() {
    namespace fs = std::filesystem;
    WriteCliSettings(scratch_ / "config", DriveC());
    // Made beforehand: runs started together would race to make it.
    fs::create_directories(DriveC() / "OUT");
    const fs::path kCase = fs::path(KORIS_TEST_DIR) / "layers" / "cases" / "x1_x3";
    for (const auto& entry : fs::directory_iterator(kCase / "data")) {
      WriteBytes(Data(entry.path().filename().string()), FixtureCp932(entry.path()));
    }
    const Text log = DecodeUtf8(ReadBytes(kCase / "BORE.JDF"));
    header_ = log.substr(0, log.find(u"$A"));
    environment_.push_back("XDG_CONFIG_HOME=" + (scratch_ / "config").string());
    for (char** variable = environ; *variable != nullptr; ++variable) {
      if (std::string(*variable).rfind("XDG_CONFIG_HOME=", 0) != 0) {
        environment_.push_back(*variable);
      }
    }
  }

  std::filesystem::path DriveC() const { return scratch_ / "c"; }
  std::filesystem::path Data(const std::string& name) const { return DriveC() / "DATA" / name; }

  // C:\LOGS\<name>.JDF with the x1_x3 header and one layer per name (tag "@" + "T").
  void WriteLog(const std::string& name, const std::vector<Text>& layerNames) const {
    std::string count = std::to_string(layerNames.size());
    Text text = header_ + u"$A " + Text(count.begin(), count.end()) + u"\n";
    for (const Text& layerName : layerNames) {
      text += u"1.00\n" + layerName + u"\n@T\n\n\n\n";
    }
    WriteCp932(DriveC() / "LOGS" / (name + ".JDF"), text);
  }

  // Starts a run of the log into C:\OUT\<name>; stderr goes to <scratch>/<name>.err.
  pid_t Start(const std::string& name) const {
    const std::string source = "C:\\LOGS\\" + name + ".JDF";
    const std::string destination = "C:\\OUT\\" + name;
    const std::string errors = (scratch_ / (name + ".err")).string();
    std::vector<char*> argv = {const_cast<char*>(KORIS_CLI), const_cast<char*>("--yes"),
                               const_cast<char*>(source.c_str()),
                               const_cast<char*>(destination.c_str()), nullptr};
    std::vector<char*> envp;
    for (const std::string& variable : environment_)
      envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    // Whatever the test has buffered would be written again by the child's stdio.
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      if (!freopen("/dev/null", "r", stdin) || !freopen("/dev/null", "w", stdout) ||
          !freopen(errors.c_str(), "w", stderr)) {
        _exit(127);
      }
      execve(KORIS_CLI, argv.data(), envp.data());
      _exit(127);
    }
    return pid;
  }

  // The exit status of a run, or -signal when a signal ended it.
  static int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  std::string Errors(const std::string& name) const {
    return ReadBytes(scratch_ / (name + ".err"));
  }

 private:
  ScratchFolder scratch_;
  Text header_;
  std::vector<std::string> environment_;
};

}  // namespace koris::test
