// The reading side of DiskFileSystem: directory search, listings, sizes and whole-file reads.
#include <algorithm>
#include <cerrno>

#include "platform/disk_file_system.h"
#include "platform/name_match.h"
#include "platform/native_file.h"
#include "platform/native_names.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

std::vector<Text> ListEntries(const fs::path& native, TextView folder, bool folders,
                              TextView pattern) {
  std::vector<Text> names;
  std::error_code error;
  fs::directory_iterator entry(native, error);
  for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
    std::error_code typeError;
    const fs::file_status status = entry->status(typeError);
    if (folders ? !fs::is_directory(status) : !fs::is_regular_file(status)) continue;
    if (IsHiddenEntry(entry->path())) continue;
    Text name = TextFromPath(entry->path().filename());
    if (!MatchesPattern(name, pattern)) continue;
    names.push_back(std::move(name));
  }
  if (error) throw FileError(FileOp::Open, Text(folder), error.value());
  std::sort(names.begin(), names.end(), ListsBefore);
  return names;
}

}  // namespace

Text DiskFileSystem::FindEntry(TextView path, bool foldersToo) const {
  if (!drives_.ToNative(path)) return {};  // an unknown drive holds nothing
  const fs::path native = Native(path);
  std::error_code error;
  const fs::file_status status = fs::status(native, error);
  const bool folder = fs::is_directory(status);
  if (!fs::exists(status) || (folder && !foldersToo)) return {};
  // "C:\OUT\" and "C:" name the folder itself, which Windows reports as ".".
  if (!native.has_filename() || native == *drives_.Root(path[0])) return folder ? u"." : u"";
  return IsHiddenEntry(native) ? Text() : EntryName(native);
}

bool DiskFileSystem::IsFolder(TextView path) const {
  if (!drives_.ToNative(path)) return false;
  const fs::path native = Native(path);
  std::error_code error;
  return fs::is_directory(native, error);
}

std::vector<Text> DiskFileSystem::ListFiles(TextView folder, TextView pattern) const {
  const fs::path native = Native(folder);
  return ListEntries(native, folder, false, pattern);
}

std::vector<Text> DiskFileSystem::ListFolders(TextView folder) const {
  const fs::path native = Native(folder);
  return ListEntries(native, folder, true, u"*");
}

void DiskFileSystem::ReadPieces(
    TextView path, const std::function<void(std::string_view, std::size_t)>& take) const {
  const fs::path native = Native(path);
  NativeFile file;
  std::uint64_t size = 0;
  if (const int error = file.OpenForReading(native, size)) {
    throw FileError(FileOp::Open, Text(path), error);
  }
  // One buffer for the whole file, so reading costs no memory that grows with it; a file that
  // grows meanwhile is read to its end all the same.
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    std::size_t got = 0;
    if (const int error = file.Read(buffer.data(), buffer.size(), got)) {
      throw FileError(FileOp::Open, Text(path), error);
    }
    if (got == 0) return;
    take(std::string_view(buffer.data(), got), static_cast<std::size_t>(size));
  }
}

std::optional<FileStamp> DiskFileSystem::Stamp(TextView path) const {
  if (!drives_.ToNative(path)) return std::nullopt;
  const fs::path native = Native(path);
  FileStamp stamp;
  if (StampAt(native, stamp) != 0) return std::nullopt;
  return stamp;
}

long long DiskFileSystem::FileSize(TextView path) const {
  if (!drives_.ToNative(path)) return -1;
  const fs::path native = Native(path);
  std::error_code error;
  if (!fs::is_regular_file(native, error)) return -1;
  const std::uintmax_t size = fs::file_size(native, error);
  return error ? -1 : static_cast<long long>(size);
}

}  // namespace koris
