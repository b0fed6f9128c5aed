#include "platform/file_system.h"

#include <cerrno>

#include "platform/native_names.h"

namespace koris {

namespace fs = std::filesystem;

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
