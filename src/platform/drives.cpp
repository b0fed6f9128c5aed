#include "platform/drives.h"

#include <string>

#include "platform/ascii.h"
#include "platform/codec.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

std::optional<char16_t> DriveLetter(char16_t c) {
  if (!IsAsciiLetter(c)) return std::nullopt;
  return AsciiUpper(c);
}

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

// The names of a native path without a trailing empty one.
std::vector<fs::path> Names(const fs::path& path) {
  std::vector<fs::path> names(path.begin(), path.end());
  if (!names.empty() && names.back().empty()) names.pop_back();
  return names;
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
    const std::optional<char16_t> letter = DriveLetter(static_cast<unsigned char>(name[0]));
    if (!letter || *letter == u'Z') continue;
    if (std::optional<fs::path> root = DosDeviceRoot(entry)) table.roots_[*letter] = *root;
  }
  return table;
}

std::vector<char16_t> DriveTable::Letters() const {
  std::vector<char16_t> letters;
  for (const auto& [letter, root] : roots_) letters.push_back(letter);
  return letters;
}

std::optional<fs::path> DriveTable::Root(char16_t letter) const {
  const std::optional<char16_t> upper = DriveLetter(letter);
  if (!upper) return std::nullopt;
  const auto found = roots_.find(*upper);
  if (found == roots_.end()) return std::nullopt;
  return found->second;
}

bool DriveTable::IsReady(char16_t letter) const {
  const std::optional<fs::path> root = Root(letter);
  std::error_code error;
  return root && fs::is_directory(*root, error);
}

std::optional<fs::path> DriveTable::ToNative(TextView drivePath) const {
  if (drivePath.size() < 2 || drivePath[1] != u':') return std::nullopt;
  std::optional<fs::path> native = Root(drivePath[0]);
  if (!native) return std::nullopt;
  // "." and ".." are applied to the text, as Windows does, so no path leaves its drive.
  std::vector<Text> names;
  const TextView rest = drivePath.substr(2);
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find_first_of(u"\\/", start);
    if (end == TextView::npos) end = rest.size();
    const TextView name = rest.substr(start, end - start);
    if (name == u"..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != u".") {
      names.emplace_back(name);
    }
    start = end + 1;
  }
  for (const Text& name : names) *native /= EncodeUtf8(name);
  const bool namesFolder = !rest.empty() && (rest.back() == u'\\' || rest.back() == u'/');
  if (namesFolder && !names.empty()) *native /= "";
  return native;
}

std::optional<Text> DriveTable::ToDriveForm(const fs::path& native) const {
  if (!native.is_absolute()) return std::nullopt;
  const std::vector<fs::path> names = Names(native.lexically_normal());
  const std::pair<const char16_t, fs::path>* best = nullptr;
  std::size_t bestDepth = 0;
  for (const auto& drive : roots_) {
    const std::vector<fs::path> rootNames = Names(drive.second);
    const bool within = rootNames.size() <= names.size() &&
                        std::equal(rootNames.begin(), rootNames.end(), names.begin());
    if (within && (best == nullptr || rootNames.size() > bestDepth)) {
      best = &drive;
      bestDepth = rootNames.size();
    }
  }
  if (best == nullptr) return std::nullopt;
  Text driveForm{best->first, u':', u'\\'};
  for (std::size_t i = bestDepth; i < names.size(); ++i) {
    if (i > bestDepth) driveForm += u'\\';
    driveForm += DecodeUtf8(names[i].string());
  }
  return driveForm;
}

}  // namespace koris
