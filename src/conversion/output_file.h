#pragma once
// An output text file: lines in code page 932 ended by CR LF, made in memory and written by
// Commit under a temporary name in the destination folder, then renamed over the old file, so a
// failed stage leaves the previous run's file as it was. Making the lines touches no file, so a
// stage may make its file on another thread and leave the writing to the run.
#include <string>

#include "platform/file_system.h"

namespace koris {

class OutputFile {
 public:
  // Given about how many lines it will hold, the file's bytes are sized once, from the first
  // block, instead of being copied as they grow.
  explicit OutputFile(Text path, std::size_t expectedLines = 0);

  void WriteLine(TextView line);
  // Writes the file whole; throws FileError. Without Commit no file is touched.
  void Commit(FileSystem& files);

 private:
  void EncodePending();

  Text path_;
  std::size_t expectedLines_;
  std::size_t lines_ = 0;
  Text pending_;       // lines not yet encoded
  std::string bytes_;  // the lines encoded so far
};

}  // namespace koris
