// The system and program folders on Windows.
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "platform/native_names.h"
#include "platform/utility_library.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(UINT (*get)(LPWSTR, UINT)) {
  wchar_t folder[MAX_PATH + 1] = {};
  const UINT length = get(folder, MAX_PATH);
  return length > 0 && length <= MAX_PATH ? fs::path(folder) : fs::path();
}

}  // namespace

fs::path SystemFolder() {
  // The 32-bit programs that share the data folder keep the settings in the 32-bit system folder.
  const fs::path wow64 = FolderOf(GetSystemWow64DirectoryW);
  std::error_code error;
  if (!wow64.empty() && fs::exists(wow64 / "ZovrinV5.ini", error)) return wow64;
  return FolderOf(GetSystemDirectoryW);
}

fs::path UserSettingsFolder() {
  const wchar_t* appData = _wgetenv(L"APPDATA");
  return (appData != nullptr && *appData != 0 ? fs::path(appData)
                                              : FolderOf(GetWindowsDirectoryW)) /
         "koris2nv";
}

Text SysDir() {
  Text folder = TextFromPath(SystemFolder());
  while (!folder.empty() && folder.back() == u'\\') folder.pop_back();
  return folder;
}

fs::path ProgramFolder() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return fs::current_path();
    if (length < name.size()) return fs::path(std::wstring(name.data(), length)).parent_path();
    name.resize(name.size() * 2);
  }
}

}  // namespace koris
