// The system and program folders on POSIX.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/native_names.h"
#include "platform/utility_library.h"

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

fs::path UserSettingsFolder() { return SystemFolder(); }

Text SysDir() {
  // Seen from Z:, which is the root of the file system.
  Text folder = u"Z:";
  for (const fs::path& name : SystemFolder().relative_path()) {
    if (name.empty()) continue;
    folder += u'\\';
    folder += TextFromPath(name);
  }
  return folder;
}

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : program.parent_path();
}

}  // namespace koris
