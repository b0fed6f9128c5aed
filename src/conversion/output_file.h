#pragma once
// An output text file: lines in code page 932 ended by CR LF, written under a temporary name in
// the destination folder and renamed over the old file only when complete, so a failed stage
// leaves the previous run's file as it was.
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/whole_file_writer.h"

namespace koris {

class OutputFile {
 public:
  OutputFile(FileSystem& files, Text path);

  void WriteLine(TextView line);
  // Puts the file in place whole; throws FileError. Without Commit the old file stays as it was
  // and nothing is left behind.
  void Commit();

 private:
  void WritePending();

  FileSystem& files_;
  Text path_;
  Text pending_;  // lines not yet encoded
  std::string bytes_;
  // Made when the first block is written, so an output that is never committed touches nothing.
  std::optional<WholeFileWriter> writer_;
};

}  // namespace koris
