// The writing side of DiskFileSystem. Every write either lands whole or leaves the old file as it
// was: a replaced file is written under a temporary name first.
#include <cerrno>

#include "platform/disk_file_system.h"
#include "platform/lock_file.h"
#include "platform/native_file.h"
#include "platform/whole_file_writer.h"

namespace koris {

namespace fs = std::filesystem;

std::unique_ptr<WholeFile> DiskFileSystem::CreateWhole(TextView path) {
  return std::make_unique<WholeFileWriter>(Native(path), path);
}

void DiskFileSystem::EnsureFile(TextView path) {
  const fs::path target = Native(path);
  if (const int error = EnsureFileAt(target)) throw FileError(FileOp::Create, Text(path), error);
}

void DiskFileSystem::MakeFolder(TextView path) {
  const fs::path target = Native(path);
  // Another run may make the same folder between our search and this call: that is success.
  if (const int error = MakeFolderAt(target)) {
    throw FileError(FileOp::MakeFolder, Text(path), error);
  }
}

void DiskFileSystem::Remove(TextView path) {
  const fs::path target = Native(path);
  if (const int error = RemoveFileAt(target)) throw FileError(FileOp::Remove, Text(path), error);
}

void DiskFileSystem::Rename(TextView from, TextView to) {
  const fs::path source = Native(from);
  const fs::path target = Native(to);
  if (const int error = RenameOver(source, target)) {
    std::error_code ignored;
    const bool sourceMissing = error == ENOENT && !fs::exists(fs::symlink_status(source, ignored));
    throw FileError(FileOp::Rename, Text(sourceMissing ? from : to), error);
  }
  if (const int error = SyncFolder(target.parent_path())) {
    throw FileError(FileOp::Rename, Text(to), error);
  }
}

std::unique_ptr<HeldLock> DiskFileSystem::Lock(TextView path, const LockTiming& timing) {
  return std::make_unique<LockFile>(Native(path), path, timing);
}

}  // namespace koris
