// The file calls on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/native_file.h"

namespace koris {

namespace {

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

NativeFile::~NativeFile() { Close(); }

int StampAt(const std::filesystem::path& path, FileStamp& stamp) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return errno;
  const auto nanoseconds = [](const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
  };
  stamp = {static_cast<std::uint64_t>(info.st_size), nanoseconds(info.st_mtim),
           nanoseconds(info.st_ctim), static_cast<std::uint64_t>(info.st_dev),
           static_cast<std::uint64_t>(info.st_ino)};
  return 0;
}

int NativeFile::OpenForReading(const std::filesystem::path& path, std::uint64_t& size) {
  // Opened without waiting, and read only when it is a regular file: a named pipe or a device
  // under a file's name would otherwise stall the run or never end.
  handle_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (handle_ < 0) return errno;
  struct stat info {};
  if (fstat(Descriptor(handle_), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  size = static_cast<std::uint64_t>(info.st_size);
  return 0;
}

int NativeFile::CreateForWriting(const std::filesystem::path& path) {
  handle_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  return handle_ < 0 ? errno : 0;
}

int NativeFile::Read(char* buffer, std::size_t size, std::size_t& got) {
  for (;;) {
    const ssize_t count = read(Descriptor(handle_), buffer, size);
    if (count >= 0) {
      got = static_cast<std::size_t>(count);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int NativeFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(Descriptor(handle_), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int NativeFile::Sync() { return fsync(Descriptor(handle_)) == 0 ? 0 : errno; }

int NativeFile::Close() {
  if (handle_ < 0) return 0;
  const int result = close(Descriptor(handle_));
  handle_ = -1;
  return result == 0 ? 0 : errno;
}

void NativeFile::TakePermissionsOf(const std::filesystem::path& path) {
  struct stat old {};
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    fchmod(Descriptor(handle_), old.st_mode & 07777);
  }
}

int EnsureFileAt(const std::filesystem::path& path) {
  // Read-only is enough: the file has to exist, its contents stay. Without waiting, so a named
  // pipe under the name cannot stall the run.
  const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return errno;
  close(fd);
  return 0;
}

int MakeFolderAt(const std::filesystem::path& path) {
  if (mkdir(path.c_str(), 0777) == 0) return 0;
  const int error = errno;
  std::error_code ignored;
  return error == EEXIST && std::filesystem::is_directory(path, ignored) ? 0 : error;
}

int RemoveFileAt(const std::filesystem::path& path) {
  return unlink(path.c_str()) == 0 ? 0 : errno;
}

int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Some file systems cannot sync a folder at all; that is no failure of the write.
  const int error = fsync(fd) != 0 && errno != EINVAL ? errno : 0;
  close(fd);
  return error;
}

std::string ProcessTag() { return std::to_string(getpid()); }

}  // namespace koris
