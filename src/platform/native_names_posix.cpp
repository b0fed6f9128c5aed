// Names on disk on POSIX: UTF-8, letter case counts, a leading "." hides.
#include <algorithm>
#include <optional>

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

// The entry of folder whose name differs from name in letter case only; the first in byte
// order when there are several, so the choice does not depend on the order of the folder.
std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const fs::path& name) {
  std::optional<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path candidate = entry->path().filename();
    if (SameNameIgnoringCase(candidate.native(), name.native()) && (!found || candidate < *found)) {
      found = candidate;
    }
  }
  return found;
}

}  // namespace

fs::path PathFromText(TextView text) { return fs::path(EncodeUtf8(text)); }

Text TextFromPath(const fs::path& path) { return DecodeUtf8(path.native()); }

// The folder is only read when the exact name is missing, so the usual case costs one lstat per
// name.
fs::path MatchLetterCase(const fs::path& root, const fs::path& native) {
  fs::path resolved = root;
  auto name = native.begin();
  for (auto rootName = root.begin(); rootName != root.end() && name != native.end(); ++rootName) {
    ++name;
  }
  bool searching = true;
  for (; name != native.end(); ++name) {
    if (name->empty()) {
      resolved /= "";
      continue;
    }
    fs::path next = resolved / *name;
    if (searching && !EntryExists(next)) {
      if (const std::optional<fs::path> other = FindIgnoringCase(resolved, *name)) {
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
