// The lock file on POSIX: created exclusively, naming its holder.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <optional>
#include <string>

#include "platform/file_error.h"
#include "platform/lock_file.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostContent = 512;

std::string HostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string HolderText() { return HostName() + "\n" + std::to_string(getpid()) + "\n"; }

// An existing lock as read through one descriptor, so the file judged is the file read.
struct LockOnDisk {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::time_t modified = 0;
  std::string content;
};

// The lock another run holds, or nothing when it went away meanwhile.
std::optional<LockOnDisk> ReadLockOnDisk(const fs::path& native, TextView path) {
  const int fd = open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(FileOp::Lock, Text(path), errno);
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = S_ISREG(status.st_mode) ? errno : EISDIR;
    close(fd);
    throw FileError(FileOp::Lock, Text(path), error);
  }
  LockOnDisk held{status.st_dev, status.st_ino, status.st_mtime, std::string(kMostContent, '\0')};
  const ssize_t length = read(fd, held.content.data(), held.content.size());
  close(fd);
  held.content.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return held;
}

struct Holder {
  std::string host;
  pid_t pid = 0;
};

// "host\npid\n" as HolderText writes it; nothing for a file cut short by a crash.
std::optional<Holder> ParseHolder(const std::string& content) {
  const std::size_t hostEnd = content.find('\n');
  if (hostEnd == std::string::npos) return std::nullopt;
  const std::size_t pidEnd = content.find('\n', hostEnd + 1);
  if (pidEnd == std::string::npos) return std::nullopt;
  Holder holder{content.substr(0, hostEnd)};
  const char* first = content.data() + hostEnd + 1;
  const char* last = content.data() + pidEnd;
  const auto [end, error] = std::from_chars(first, last, holder.pid);
  // Only a positive pid names one process; kill would take 0 or -1 for a group or everyone.
  if (error != std::errc() || end != last || holder.pid <= 0) return std::nullopt;
  return holder;
}

bool ProcessIsGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

bool IsStale(const LockOnDisk& held, const LockTiming& timing) {
  const auto age = std::chrono::seconds(std::time(nullptr) - held.modified);
  if (age >= timing.staleAfter) return true;
  const std::optional<Holder> holder = ParseHolder(held.content);
  if (!holder) return age >= timing.unreadableAfter;
  // A process of another host cannot be asked; only the age frees its lock.
  if (holder->host != HostName()) return false;
  return holder->pid == getpid() || ProcessIsGone(holder->pid);
}

bool IsSameFile(const fs::path& native, std::uint64_t device, std::uint64_t inode) {
  struct stat status {};
  return lstat(native.c_str(), &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

// Removes the stale lock only while it is still the file judged, so a lock that another run has
// just taken over in its place is left alone.
void RemoveStale(const fs::path& native, const LockOnDisk& held, TextView path) {
  if (!IsSameFile(native, held.device, held.inode)) return;
  if (unlink(native.c_str()) != 0 && errno != ENOENT) {
    throw FileError(FileOp::Lock, Text(path), errno);
  }
}

}  // namespace

bool LockFile::TryTake(TextView path, const LockTiming& timing) {
  const int fd = open(native_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd >= 0) {
    struct stat status {};
    int error = fstat(fd, &status) == 0 ? 0 : errno;
    const std::string holder = HolderText();
    if (error == 0 &&
        write(fd, holder.data(), holder.size()) != static_cast<ssize_t>(holder.size())) {
      error = errno != 0 ? errno : EIO;
    }
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      unlink(native_.c_str());
      throw FileError(FileOp::Lock, Text(path), error);
    }
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return true;
  }
  if (errno != EEXIST) throw FileError(FileOp::Lock, Text(path), errno);
  const std::optional<LockOnDisk> held = ReadLockOnDisk(native_, path);
  if (!held) return TryTake(path, timing);
  if (!IsStale(*held, timing)) return false;
  RemoveStale(native_, *held, path);
  return TryTake(path, timing);
}

void LockFile::Release() {
  // A lock taken over after staleAfter belongs to its new holder now.
  if (IsSameFile(native_, device_, inode_)) unlink(native_.c_str());
}

}  // namespace koris
