#pragma once
// What tells one version of a file from another without reading it: its size, its times and its
// identity on its volume. A file replaced by a rename, written or touched gets another stamp.
#include <cstdint>

namespace koris {

struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;  // POSIX: the inode's change time; Windows: the creation time
  std::uint64_t volume = 0;
  std::uint64_t id = 0;
  bool operator==(const FileStamp&) const = default;
};

}  // namespace koris
