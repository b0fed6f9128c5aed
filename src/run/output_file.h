#pragma once
// An output text file: lines in code page 932 ended by CR LF, made in memory and written by
// Commit under a temporary name in the destination folder, then renamed over the old file, so a
// failed stage leaves the previous run's file as it was.
#include <string>

#include "platform/file_system.h"
#include "run/output_files.h"

namespace koris {

class OutputFile {
 public:
  OutputFile(OutputFileId id, Text path);

  OutputFileId Id() const { return id_; }
  void WriteLine(TextView line);
  // The running number of the next line: the X and N files number their lines from 1.
  long long NextRecordNumber() const { return lines_ + 1; }
  // Writes the file whole; throws FileError. Without Commit no file is touched.
  void Commit(FileSystem& files);

 private:
  void EncodePending();

  OutputFileId id_;
  Text path_;
  long long lines_ = 0;
  Text pending_;       // lines not yet encoded
  std::string bytes_;  // the lines encoded so far
};

}  // namespace koris
