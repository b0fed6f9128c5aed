#include "support/cli_scratch.h"

#include "platform/drives.h"

namespace koris::test {

void CliScratch::WriteEmptyTables(const std::filesystem::path& dataFolder) {
  for (const char* table :
       {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT", "L23.txt"}) {
    WriteBytes(dataFolder / table, "");
  }
}

void CliScratch::WriteEverySectionTables() const {
  const std::filesystem::path tables =
      std::filesystem::path(KORIS_TEST_DIR) / "observations" / "cases" / "every_section" / "data";
  for (const auto& entry : std::filesystem::directory_iterator(tables)) {
    WriteBytes(Data(entry.path().filename().string()), FixtureCp932(entry.path()));
  }
}

CliResult CliScratch::Run(const std::vector<std::string>& args) const {
  return cli_.Run(WithDataFolder(args));
}

CliRun CliScratch::Start(const std::vector<std::string>& args) const {
  return cli_.Start(WithDataFolder(args));
}

std::vector<std::string> CliScratch::WithDataFolder(const std::vector<std::string>& args) const {
  std::vector<std::string> all = {"--data-folder", DataFolder().string()};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

Text CliScratch::DriveForm(const std::filesystem::path& native) {
  // Windows gives the run the system's drives; on Linux a run without drive links has Z: alone.
  const bool windows = std::filesystem::path::preferred_separator == L'\\';
  const DriveTable drives =
      windows ? DriveTable::OfThisSystem() : DriveTable::FromRoots({{u'Z', "/"}});
  return drives.ToDriveForm(native.lexically_normal()).value_or(Text());
}

}  // namespace koris::test
