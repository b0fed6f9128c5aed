// Names on disk on Windows: UTF-16, letter case ignored by the system, a hidden attribute.
#include <windows.h>

#include <string>

#include "platform/native_names.h"

namespace koris {

namespace fs = std::filesystem;

fs::path PathFromText(TextView text) { return fs::path(std::u16string(text)); }

Text TextFromPath(const fs::path& path) { return path.u16string(); }

fs::path MatchLetterCase(const fs::path&, const fs::path& native) { return native; }

Text EntryName(const fs::path& native) {
  WIN32_FIND_DATAW found{};
  const HANDLE search =
      FindFirstFileExW(native.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return TextFromPath(native.filename());
  FindClose(search);
  const std::wstring name(found.cFileName);
  return Text(name.begin(), name.end());
}

bool IsHiddenEntry(const fs::path& native) {
  const DWORD attributes = GetFileAttributesW(native.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

}  // namespace koris
