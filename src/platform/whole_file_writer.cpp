#include "platform/whole_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file_error.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

// Hidden, and ending in a suffix no output of the program has, so a crash leaves nothing that
// a later run or a listing could take for a real file.
fs::path TemporaryFor(const fs::path& target) {
  std::string name = ".";
  name += target.filename().string();
  name += ".koris-tmp-";
  name += std::to_string(getpid());
  return target.parent_path() / name;
}

// A replaced file keeps the permissions it had.
void KeepModeOf(const fs::path& target, int fd) {
  struct stat old {};
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
}

fs::path CheckedTarget(const FileSystem& files, TextView path) {
  fs::path target = files.Native(path);
  files.CheckFault(FileOp::Create, target, path);
  if (!target.has_filename()) throw FileError(FileOp::Create, Text(path), EISDIR);
  return target;
}

}  // namespace

WholeFileWriter::WholeFileWriter(FileSystem& files, TextView path)
    : files_(files),
      path_(path),
      target_(CheckedTarget(files, path)),
      temporary_(TemporaryFor(target_)),
      fd_(open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)) {
  if (!fd_.IsOpen()) throw FileError(FileOp::Create, path_, errno);
  KeepModeOf(target_, fd_.Get());
}

WholeFileWriter::~WholeFileWriter() {
  if (!committed_) Discard();
}

void WholeFileWriter::Discard() {
  fd_.Close();
  unlink(temporary_.c_str());
}

void WholeFileWriter::Write(std::string_view bytes) {
  try {
    files_.CheckFault(FileOp::Write, target_, path_);
    if (const int error = WriteAll(fd_.Get(), bytes)) throw FileError(FileOp::Write, path_, error);
  } catch (const FileError&) {
    Discard();
    throw;
  }
}

void WholeFileWriter::Commit() {
  try {
    if (fsync(fd_.Get()) != 0) throw FileError(FileOp::Write, path_, errno);
    if (const int error = fd_.Close()) throw FileError(FileOp::Write, path_, error);
    files_.CheckFault(FileOp::Rename, target_, path_);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
      throw FileError(FileOp::Rename, path_, errno);
    }
  } catch (const FileError&) {
    Discard();
    throw;
  }
  committed_ = true;
  if (const int error = SyncFolder(target_.parent_path())) {
    throw FileError(FileOp::Write, path_, error);
  }
}

}  // namespace koris
