#pragma once
// A scratch machine for koris2nv-cli runs that register layer names: a data folder with the lookup
// tables of the x1_x3 case and a small dictionary, named on the command line, and boring logs
// whose layer section is generated, all given as native paths so the runs work alike on every
// system. Runs are started as child processes, so tests can run several at once or kill them.
#include <string>
#include <vector>

#include "platform/codec.h"
#include "support/cli_process.h"
#include "support/scratch.h"

namespace koris::test {

class CliMachine {
 public:
  CliMachine() {
    namespace fs = std::filesystem;
    // Made beforehand: runs started together would race to make it.
    fs::create_directories(DriveC() / "OUT");
    const fs::path kCase = fs::path(KORIS_TEST_DIR) / "layers" / "cases" / "x1_x3";
    for (const auto& entry : fs::directory_iterator(kCase / "data")) {
      WriteBytes(Data(entry.path().filename().string()), FixtureCp932(entry.path()));
    }
    const Text log = DecodeUtf8(ReadBytes(kCase / "BORE.JDF"));
    header_ = log.substr(0, log.find(u"$A"));
  }

  std::filesystem::path DriveC() const { return scratch_ / "c"; }
  std::filesystem::path Data(const std::string& name) const { return DriveC() / "DATA" / name; }

  // LOGS/<name>.JDF with the x1_x3 header and one layer per name (tag "@" + "T"), and what
  // follows the layer section.
  void WriteLog(const std::string& name, const std::vector<Text>& layerNames,
                TextView after = {}) const {
    std::string count = std::to_string(layerNames.size());
    Text text = header_ + u"$A " + Text(count.begin(), count.end()) + u"\n";
    for (const Text& layerName : layerNames) {
      text += u"1.00\n" + layerName + u"\n@T\n\n\n\n";
    }
    WriteCp932(DriveC() / "LOGS" / (name + ".JDF"), text + Text(after));
  }

  // A run of the log into OUT/<name>, to its end or in the background.
  CliResult Run(const std::string& name) const { return cli_.Run(Args(name)); }
  CliRun Start(const std::string& name) const { return cli_.Start(Args(name)); }
  // A run with other arguments, the data folder named first.
  CliResult RunWith(const std::vector<std::string>& args) const { return cli_.Run(WithData(args)); }
  CliRun StartWith(const std::vector<std::string>& args) const {
    return cli_.Start(WithData(args));
  }
  // The folder that holds the program, where its marker goes.
  std::filesystem::path ProgramFolder() const { return cli_.Folder(); }

 private:
  std::vector<std::string> WithData(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--data-folder", (DriveC() / "DATA").string()});
    return args;
  }

  std::vector<std::string> Args(const std::string& name) const {
    return {"--yes", "--data-folder", (DriveC() / "DATA").string(),
            (DriveC() / "LOGS" / (name + ".JDF")).string(), (DriveC() / "OUT" / name).string()};
  }

  ScratchFolder scratch_;
  // No settings file: the system folder under the scratch folder stays empty.
  CliProgram cli_{
      scratch_ / "prog", scratch_.Root(), {{"XDG_CONFIG_HOME", (scratch_ / "config").string()}}};
  Text header_;
};

}  // namespace koris::test
