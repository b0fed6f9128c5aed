#pragma once
// An output text file: lines in code page 932 ended by CR LF, written under a temporary name in
// the destination folder and renamed over the old file only when complete, so a failed stage
// leaves the previous run's file as it was.
#include <string>

#include "platform/file_system.h"

namespace koris {

class OutputFile {
 public:
  OutputFile(FileSystem& files, Text path);

  void WriteLine(TextView line);
  // Writes the file whole; throws FileError. Nothing is written when Commit is never called.
  void Commit();

 private:
  FileSystem& files_;
  Text path_;
  Text pending_;       // lines not yet encoded
  std::string bytes_;  // the lines encoded so far
};

}  // namespace koris
