#include "platform/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace koris {

Descriptor::~Descriptor() { Close(); }

int Descriptor::Close() {
  if (fd_ < 0) return 0;
  const int result = close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int SyncFolder(const std::filesystem::path& folder) {
  Descriptor fd(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) return errno;
  // Some file systems cannot sync a folder at all; that is no failure of the write.
  if (fsync(fd.Get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

}  // namespace koris
