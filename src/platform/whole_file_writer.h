#pragma once
// A file written in pieces under a temporary name in its folder and put in place whole: the old
// file stays as it was until Commit, and a writer dropped without Commit leaves nothing behind.
#include <filesystem>
#include <string_view>

#include "platform/file_system.h"
#include "platform/native_file.h"

namespace koris {

class WholeFileWriter {
 public:
  // Creates the temporary file (".<name>.koris-tmp-<pid>"); throws FileError naming path.
  WholeFileWriter(FileSystem& files, TextView path);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  void Write(std::string_view bytes);
  // Syncs the file, renames it over path and syncs the folder. A replaced file keeps its
  // permissions.
  void Commit();

 private:
  void Discard();

  FileSystem& files_;
  Text path_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  NativeFile file_;
  bool committed_ = false;
};

}  // namespace koris
