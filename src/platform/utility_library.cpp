#include "platform/utility_library.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "text/codec.h"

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

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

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

Text QPRTrim(TextView text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? Text(first, last) : Text();
}

int InCount(TextView text, char16_t character) {
  return static_cast<int>(std::count(text.begin(), text.end(), character));
}

long long FileSize(const fs::path& native) {
  std::error_code error;
  if (!fs::is_regular_file(native, error)) return 0;
  const std::uintmax_t size = fs::file_size(native, error);
  return error ? 0 : static_cast<long long>(size);
}

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : program.parent_path();
}

}  // namespace koris
