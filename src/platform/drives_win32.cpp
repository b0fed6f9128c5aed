// Drive letters on Windows: the system's own drives.
#include <windows.h>

#include <vector>

#include "platform/drives.h"

namespace koris {

DriveTable DriveTable::OfThisSystem() {
  // A drive that is not ready (an empty card reader) answers an error, without a dialog box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  DriveTable table;
  std::vector<wchar_t> names(GetLogicalDriveStringsW(0, nullptr) + 1, L'\0');
  GetLogicalDriveStringsW(static_cast<DWORD>(names.size()), names.data());
  for (const wchar_t* name = names.data(); *name != L'\0'; name += wcslen(name) + 1) {
    if (const std::optional<char16_t> letter = Letter(static_cast<char16_t>(name[0]))) {
      table.roots_[*letter] = std::filesystem::path(std::wstring{name[0], L':', L'\\'});
    }
  }
  return table;
}

}  // namespace koris
