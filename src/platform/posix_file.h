#pragma once
// Thin helpers over POSIX descriptors for the writes of FileSystem; each returns 0 or errno.
#include <filesystem>
#include <string_view>

namespace koris {

// Closes the descriptor at the end of its scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes now, reporting what close reports (a late write error on some file systems).
  int Close();

 private:
  int fd_;
};

// Writes every byte, retrying after interrupts and short writes.
int WriteAll(int fd, std::string_view bytes);

// Makes a rename or a new entry in the folder durable.
int SyncFolder(const std::filesystem::path& folder);

}  // namespace koris
