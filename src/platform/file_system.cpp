#include "platform/file_system.h"

#include <cerrno>

#include "platform/name_match.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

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

// Every name below the drive root is matched without regard to letter case where no entry has
// it exactly; the folder is only read when the exact name is missing, so the usual case costs
// one lstat per name. Names below a missing one are left as given.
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

}  // namespace

FileSystem::FileSystem(DriveTable& drives, FaultInjector* faults)
    : drives_(drives), faults_(faults) {}

fs::path FileSystem::Native(TextView path) const {
  const std::optional<fs::path> native = drives_.ToNative(path);
  if (!native) throw FileError(FileOp::Open, Text(path), ENODEV);
  return MatchLetterCase(*drives_.Root(path[0]), *native);
}

void FileSystem::CheckFault(FileOp op, const fs::path& native, TextView path) const {
  if (faults_ != nullptr && faults_->ShouldFail(op, native)) throw FileError(op, Text(path), EIO);
}

}  // namespace koris
