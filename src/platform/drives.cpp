#include "platform/drives.h"

#include <string>

#include "platform/ascii.h"
#include "platform/native_names.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

// The names of a native path without a trailing empty one.
std::vector<fs::path> Names(const fs::path& path) {
  std::vector<fs::path> names(path.begin(), path.end());
  if (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

}  // namespace

DriveTable DriveTable::FromRoots(const std::map<char16_t, fs::path>& roots) {
  DriveTable table;
  for (const auto& [letter, root] : roots) {
    if (const std::optional<char16_t> upper = Letter(letter)) table.roots_[*upper] = root;
  }
  return table;
}

std::vector<char16_t> DriveTable::Letters() const {
  std::vector<char16_t> letters;
  for (const auto& [letter, root] : roots_) letters.push_back(letter);
  return letters;
}

std::optional<char16_t> DriveTable::Letter(char16_t c) {
  if (!IsAsciiLetter(c)) return std::nullopt;
  return AsciiUpper(c);
}

std::optional<fs::path> DriveTable::Root(char16_t letter) const {
  const std::optional<char16_t> upper = Letter(letter);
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
  for (const Text& name : names) *native /= PathFromText(name);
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
    driveForm += TextFromPath(names[i]);
  }
  return driveForm;
}

}  // namespace koris
