#include "platform/utility_library.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/codec.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return "/";
}

}  // namespace

fs::path SystemFolder() {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = configHome != nullptr && fs::path(configHome).is_absolute()
                              ? fs::path(configHome)
                              : HomeFolder() / ".config";
  return (config / "koris2nv").lexically_normal();
}

Text SysDir() {
  // Seen from Z:, which is the root of the file system.
  Text folder = u"Z:";
  for (const fs::path& name : SystemFolder().relative_path()) {
    if (name.empty()) continue;
    folder += u'\\';
    folder += DecodeUtf8(name.string());
  }
  return folder;
}

fs::path MarkerFolder() {
  const fs::path program = ProgramFolder();
  std::error_code error;
  if (!fs::is_directory(program.parent_path() / "share" / "koris2nv", error)) return program;
  // Made here, as a user of an installed copy who names the data folder on the command line may
  // have no settings file, and so no system folder, yet.
  fs::create_directories(SystemFolder(), error);
  return SystemFolder();
}

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : program.parent_path();
}

}  // namespace koris
