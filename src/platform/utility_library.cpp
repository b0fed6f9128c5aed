#include "platform/utility_library.h"

namespace koris {

namespace fs = std::filesystem;

fs::path MarkerFolder() {
  const fs::path program = ProgramFolder();
  std::error_code error;
  if (!fs::is_directory(program.parent_path() / "share" / "koris2nv", error)) return program;
  // Made here, as a user of an installed copy who names the data folder on the command line may
  // have no settings file, and so no system folder, yet.
  fs::create_directories(SystemFolder(), error);
  return SystemFolder();
}

bool MakeUserSettingsFolder() {
  std::error_code error;
  fs::create_directories(UserSettingsFolder(), error);
  return fs::is_directory(UserSettingsFolder(), error);
}

}  // namespace koris
