// Names on disk on POSIX: UTF-8, letter case counts, a leading "." hides.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "platform/codec.h"
#include "platform/native_names.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

// Native (UTF-8) names equal when ASCII letters are folded.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

bool EntryExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// A folder opened for reading its names without touching its access time where the system lets
// its owner: a folder read after each change would otherwise have its inode written each time
// (relatime), and a batch reads its destination folder for every log.
DIR* OpenFolderToRead(const fs::path& folder) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  int fd = open(folder.c_str(), kFlags | O_NOATIME);
  if (fd < 0 && errno == EPERM) fd = open(folder.c_str(), kFlags);
  if (fd < 0) return nullptr;
  DIR* const entries = fdopendir(fd);
  if (entries == nullptr) close(fd);
  return entries;
}

// The entry of folder whose name differs from name in letter case only; the first in byte
// order when there are several, so the choice does not depend on the order of the folder. Read
// with readdir and compared in place: a destination folder of a batch holds a thousand entries
// and is searched for every log.
std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view name) {
  DIR* const entries = OpenFolderToRead(folder);
  if (entries == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(entries)) {
    const std::string_view candidate = entry->d_name;
    if (SameNameIgnoringCase(candidate, name) && (!found || candidate < *found)) {
      found = std::string(candidate);
    }
  }
  closedir(entries);
  return found;
}

// The longest leading part of native that exists exactly, as a number of its names: every name
// of an existing path exists exactly, so the usual path costs one lstat, and a file about to be
// made costs two.
std::size_t NamesThatExist(const fs::path& native, std::size_t count) {
  if (EntryExists(native)) return count;
  if (count > 0 && EntryExists(native.parent_path())) return count - 1;
  return 0;
}

}  // namespace

fs::path PathFromText(TextView text) { return fs::path(EncodeUtf8(text)); }

Text TextFromPath(const fs::path& path) { return DecodeUtf8(path.native()); }

// The folder is only read when the exact name is missing.
fs::path MatchLetterCase(const fs::path& root, const fs::path& native) {
  auto name = native.begin();
  for (auto rootName = root.begin(); rootName != root.end() && name != native.end(); ++rootName) {
    ++name;
  }
  const auto names = static_cast<std::size_t>(std::distance(name, native.end()));
  const std::size_t exact = NamesThatExist(native, names);
  if (exact == names) return native;
  fs::path resolved = root;
  for (std::size_t i = 0; i < exact; ++i, ++name) resolved /= *name;
  bool searching = true;
  for (; name != native.end(); ++name) {
    if (name->empty()) {
      resolved /= "";
      continue;
    }
    fs::path next = resolved / *name;
    if (searching && !EntryExists(next)) {
      if (const std::optional<std::string> other = FindIgnoringCase(resolved, name->native())) {
        next = resolved / *other;
      } else {
        searching = false;
      }
    }
    resolved = std::move(next);
  }
  return resolved;
}

// MatchLetterCase has put the folder's own names into the path already.
Text EntryName(const fs::path& native) { return TextFromPath(native.filename()); }

bool IsHiddenEntry(const fs::path& native) {
  const fs::path name = native.filename();
  return !name.empty() && name.native().front() == '.';
}

}  // namespace koris
