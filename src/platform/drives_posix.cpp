// Drive letters on POSIX: Z: is the root of the file system, and further letters are the links
// named like "d:" in dosdevices/ beside the settings file.
#include <string>

#include "platform/drives.h"
#include "platform/utility_library.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

// Symlinks in the root are resolved so that folders the system reports (the current folder)
// map back to the drive; a root keeps no trailing "/".
fs::path NormalRoot(const fs::path& folder) {
  std::error_code error;
  fs::path root = fs::weakly_canonical(folder, error);
  if (error) root = folder.lexically_normal();
  if (!root.has_filename() && root.has_relative_path()) root = root.parent_path();
  return root;
}

std::optional<fs::path> DosDeviceRoot(const fs::directory_entry& entry) {
  std::error_code error;
  if (entry.is_symlink(error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (error) return std::nullopt;
    return NormalRoot(target.is_absolute() ? target : entry.path().parent_path() / target);
  }
  if (entry.is_directory(error)) return NormalRoot(entry.path());
  return std::nullopt;
}

}  // namespace

DriveTable DriveTable::FromSettingsFolder(const fs::path& settingsFolder) {
  DriveTable table;
  table.roots_[u'Z'] = "/";
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(settingsFolder / "dosdevices", error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != 2 || name[1] != ':') continue;
    const std::optional<char16_t> letter = Letter(static_cast<unsigned char>(name[0]));
    if (!letter || *letter == u'Z') continue;
    if (std::optional<fs::path> root = DosDeviceRoot(entry)) table.roots_[*letter] = *root;
  }
  return table;
}

DriveTable DriveTable::OfThisSystem() { return FromSettingsFolder(SystemFolder()); }

}  // namespace koris
