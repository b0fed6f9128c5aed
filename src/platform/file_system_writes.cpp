// The writing side of FileSystem. Every write either lands whole or leaves the old file as it
// was: a replaced file is written under a temporary name first.
#include <cerrno>

#include "platform/file_system.h"
#include "platform/native_file.h"
#include "platform/whole_file_writer.h"

namespace koris {

namespace fs = std::filesystem;

void FileSystem::WriteWhole(TextView path, std::string_view bytes) {
  WholeFileWriter writer(*this, path);
  writer.Write(bytes);
  writer.Commit();
}

void FileSystem::EnsureFile(TextView path) {
  const fs::path target = Native(path);
  CheckFault(FileOp::Create, target, path);
  if (const int error = EnsureFileAt(target)) throw FileError(FileOp::Create, Text(path), error);
}

void FileSystem::MakeFolder(TextView path) {
  const fs::path target = Native(path);
  CheckFault(FileOp::MakeFolder, target, path);
  // Another run may make the same folder between our search and this call: that is success.
  if (const int error = MakeFolderAt(target)) {
    throw FileError(FileOp::MakeFolder, Text(path), error);
  }
}

void FileSystem::Remove(TextView path) {
  const fs::path target = Native(path);
  CheckFault(FileOp::Remove, target, path);
  if (const int error = RemoveFileAt(target)) throw FileError(FileOp::Remove, Text(path), error);
}

void FileSystem::Rename(TextView from, TextView to) {
  const fs::path source = Native(from);
  const fs::path target = Native(to);
  CheckFault(FileOp::Rename, target, to);
  if (const int error = RenameOver(source, target)) {
    std::error_code ignored;
    const bool sourceMissing = error == ENOENT && !fs::exists(fs::symlink_status(source, ignored));
    throw FileError(FileOp::Rename, Text(sourceMissing ? from : to), error);
  }
  if (const int error = SyncFolder(target.parent_path())) {
    throw FileError(FileOp::Rename, Text(to), error);
  }
}

}  // namespace koris
