#include "platform/disk_file_system.h"

#include <cerrno>

#include "platform/file_error.h"
#include "platform/native_names.h"

namespace koris {

namespace fs = std::filesystem;

fs::path DiskFileSystem::Native(TextView path) const {
  const std::optional<fs::path> native = drives_.ToNative(path);
  if (!native) throw FileError(FileOp::Open, Text(path), ENODEV);
  return MatchLetterCase(*drives_.Root(path[0]), *native);
}

}  // namespace koris
