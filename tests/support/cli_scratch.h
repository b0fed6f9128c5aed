#pragma once
// A scratch folder for runs of koris2nv-cli: a data folder under it, a copy of the program of its
// own, and runs that name the data folder and their paths natively on the command line, so they
// need no settings file or drive letter of the test's and work alike on every system.
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/scratch.h"

namespace koris::test {

class CliScratch {
 public:
  // The lookup tables a run reads, each empty, in the data folder.
  static void WriteEmptyTables(const std::filesystem::path& dataFolder);
  // The every-section case's lookup tables and dictionaries, in code page 932, in the data folder.
  void WriteEverySectionTables() const;

  std::filesystem::path Root() const { return scratch_.Root(); }
  std::filesystem::path operator/(const std::string& relative) const { return scratch_ / relative; }
  std::filesystem::path DataFolder() const { return scratch_ / "DATA"; }
  std::filesystem::path Data(const std::string& name) const { return DataFolder() / name; }
  const CliProgram& Program() const { return cli_; }

  // A run with the data folder named before `args`, started in Root().
  CliResult Run(const std::vector<std::string>& args) const;
  CliRun Start(const std::vector<std::string>& args) const;

  // How the run names a native path in its messages: in drive form.
  static Text DriveForm(const std::filesystem::path& native);

 private:
  std::vector<std::string> WithDataFolder(const std::vector<std::string>& args) const;

  ScratchFolder scratch_;
  // The settings folder under the scratch folder stays empty: no settings, no drive links.
  CliProgram cli_{
      scratch_ / "prog", scratch_.Root(), {{"XDG_CONFIG_HOME", (scratch_ / "config").string()}}};
};

}  // namespace koris::test
