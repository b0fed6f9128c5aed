#pragma once
// A scratch machine for koris2nv-cli runs that register layer names: the settings, drive C:, a
// data folder with the lookup tables of the x1_x3 case and a small dictionary, and boring logs
// whose layer section is generated. Runs are started as child processes, so tests can run several
// at once or kill them.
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
    WriteCliSettings(scratch_ / "config", DriveC());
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

  // C:\LOGS\<name>.JDF with the x1_x3 header and one layer per name (tag "@" + "T").
  void WriteLog(const std::string& name, const std::vector<Text>& layerNames) const {
    std::string count = std::to_string(layerNames.size());
    Text text = header_ + u"$A " + Text(count.begin(), count.end()) + u"\n";
    for (const Text& layerName : layerNames) {
      text += u"1.00\n" + layerName + u"\n@T\n\n\n\n";
    }
    WriteCp932(DriveC() / "LOGS" / (name + ".JDF"), text);
  }

  // A run of the log into C:\OUT\<name>, to its end or in the background.
  CliResult Run(const std::string& name) const { return cli_.Run(Args(name)); }
  CliRun Start(const std::string& name) const { return cli_.Start(Args(name)); }

 private:
  static std::vector<std::string> Args(const std::string& name) {
    return {"--yes", "C:\\LOGS\\" + name + ".JDF", "C:\\OUT\\" + name};
  }

  ScratchFolder scratch_;
  CliProgram cli_{
      scratch_ / "prog", scratch_.Root(), {{"XDG_CONFIG_HOME", (scratch_ / "config").string()}}};
  Text header_;
};

}  // namespace koris::test
