#include "conversion/output_file.h"

#include "text/codec.h"

namespace koris {

OutputFile::OutputFile(FileSystem& files, Text path) : files_(files), path_(std::move(path)) {}

void OutputFile::WriteLine(TextView line) {
  bytes_ += EncodeCp932(line);
  bytes_ += "\r\n";
}

void OutputFile::Commit() { files_.WriteWhole(path_, bytes_); }

}  // namespace koris
