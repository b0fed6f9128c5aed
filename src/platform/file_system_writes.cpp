// The writing side of FileSystem. Every write either lands whole or leaves the old file as it
// was: a replaced file is written under a temporary name first, an append is cut back.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file_system.h"
#include "platform/posix_file.h"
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
  // Read-only is enough: the file has to exist, its contents stay. Without waiting, so a named
  // pipe under the name cannot stall the run.
  Descriptor fd(open(target.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!fd.IsOpen()) throw FileError(FileOp::Create, Text(path), errno);
}

void FileSystem::MakeFolder(TextView path) {
  const fs::path target = Native(path);
  CheckFault(FileOp::MakeFolder, target, path);
  if (mkdir(target.c_str(), 0777) == 0) return;
  const int error = errno;
  // Another run may make the same folder between our search and this call: that is success.
  std::error_code ignored;
  if (error == EEXIST && fs::is_directory(target, ignored)) return;
  throw FileError(FileOp::MakeFolder, Text(path), error);
}

void FileSystem::Remove(TextView path) {
  const fs::path target = Native(path);
  CheckFault(FileOp::Remove, target, path);
  if (unlink(target.c_str()) != 0) throw FileError(FileOp::Remove, Text(path), errno);
}

void FileSystem::Rename(TextView from, TextView to) {
  const fs::path source = Native(from);
  const fs::path target = Native(to);
  CheckFault(FileOp::Rename, target, to);
  if (rename(source.c_str(), target.c_str()) != 0) {
    const int error = errno;
    std::error_code ignored;
    const bool sourceMissing = error == ENOENT && !fs::exists(fs::symlink_status(source, ignored));
    throw FileError(FileOp::Rename, Text(sourceMissing ? from : to), error);
  }
  if (const int error = SyncFolder(target.parent_path())) {
    throw FileError(FileOp::Rename, Text(to), error);
  }
}

}  // namespace koris
