#pragma once
// A scratch folder for koris2nv-cli runs that register layer names: a data folder with the lookup
// tables of the x1_x3 case and a small dictionary, and boring logs whose layer section is
// generated. Runs are started as child processes, so tests can run several at once or kill them.
#include <string>
#include <vector>

#include "platform/codec.h"
#include "support/boring_log.h"
#include "support/cli_scratch.h"

namespace koris::test {

class CliMachine {
 public:
  CliMachine() {
    namespace fs = std::filesystem;
    // Made beforehand: runs started together would race to make it.
    fs::create_directories(scratch_ / "OUT");
    const fs::path kCase = fs::path(KORIS_TEST_DIR) / "layers" / "cases" / "x1_x3";
    for (const auto& entry : fs::directory_iterator(kCase / "data")) {
      WriteBytes(Data(entry.path().filename().string()), FixtureCp932(entry.path()));
    }
    const Text log = DecodeUtf8(ReadBytes(kCase / "BORE.JDF"));
    header_ = log.substr(0, log.find(u"$A"));
  }

  std::filesystem::path Root() const { return scratch_.Root(); }
  std::filesystem::path Data(const std::string& name) const { return scratch_.Data(name); }

  // LOGS/<name>.JDF with the x1_x3 header and one layer per name (tag "@" + "T"), and what
  // follows the layer section.
  void WriteLog(const std::string& name, const std::vector<Text>& layerNames,
                TextView after = {}) const {
    const Text text = header_ + LayerSection(layerNames);
    WriteCp932(scratch_ / "LOGS" / (name + ".JDF"), text + Text(after));
  }

  // A run of the log into OUT/<name>, to its end or in the background.
  CliResult Run(const std::string& name) const { return scratch_.Run(Args(name)); }
  CliRun Start(const std::string& name) const { return scratch_.Start(Args(name)); }
  // A run with other arguments, the data folder named first.
  CliResult RunWith(const std::vector<std::string>& args) const { return scratch_.Run(args); }
  CliRun StartWith(const std::vector<std::string>& args) const { return scratch_.Start(args); }
  // The folder that holds the program, where its marker goes.
  std::filesystem::path ProgramFolder() const { return scratch_.Program().Folder(); }

 private:
  static std::vector<std::string> Args(const std::string& name) {
    return {"--yes", "LOGS/" + name + ".JDF", "OUT/" + name};
  }

  CliScratch scratch_;
  Text header_;
};

}  // namespace koris::test
