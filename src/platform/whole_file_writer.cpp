#include "platform/whole_file_writer.h"

#include <cerrno>
#include <string>

#include "platform/file_error.h"

namespace koris {

namespace fs = std::filesystem;

namespace {

// Hidden, and ending in a suffix no output of the program has, so a crash leaves nothing that
// a later run or a listing could take for a real file.
fs::path TemporaryFor(const fs::path& target) {
  fs::path name = ".";
  name += target.filename();
  name += ".koris-tmp-" + ProcessTag();
  return target.parent_path() / name;
}

fs::path CheckedTarget(fs::path target, TextView path) {
  if (!target.has_filename()) throw FileError(FileOp::Create, Text(path), EISDIR);
  return target;
}

}  // namespace

WholeFileWriter::WholeFileWriter(fs::path target, TextView path)
    : path_(path),
      target_(CheckedTarget(std::move(target), path)),
      temporary_(TemporaryFor(target_)) {
  if (const int error = file_.CreateForWriting(temporary_)) {
    throw FileError(FileOp::Create, path_, error);
  }
  // A replaced file keeps the permissions it had.
  file_.TakePermissionsOf(target_);
}

WholeFileWriter::~WholeFileWriter() {
  if (!committed_) Discard();
}

void WholeFileWriter::Discard() {
  file_.Close();
  RemoveFileAt(temporary_);
}

void WholeFileWriter::Write(std::string_view bytes) {
  try {
    if (const int error = file_.WriteAll(bytes)) throw FileError(FileOp::Write, path_, error);
  } catch (const FileError&) {
    Discard();
    throw;
  }
}

void WholeFileWriter::Commit() {
  try {
    if (const int error = file_.Sync()) throw FileError(FileOp::Write, path_, error);
    if (const int error = file_.Close()) throw FileError(FileOp::Write, path_, error);
    if (const int error = RenameOver(temporary_, target_)) {
      throw FileError(FileOp::Rename, path_, error);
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
