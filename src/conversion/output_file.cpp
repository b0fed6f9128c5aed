#include "conversion/output_file.h"

#include "text/codec.h"

namespace koris {

OutputFile::OutputFile(FileSystem& files, Text path) : files_(files), path_(std::move(path)) {}

namespace {

// Lines are encoded and written a block at a time, which costs far less than line by line and
// holds only a block in memory. A block ends at a line end, so the bytes are those of the whole
// text encoded at once: a character without a code page 932 form becomes the same substitute.
constexpr std::size_t kBlock = 32 * 1024;

}  // namespace

void OutputFile::WriteLine(TextView line) {
  pending_ += line;
  pending_ += u"\r\n";
  if (pending_.size() >= kBlock) WritePending();
}

void OutputFile::WritePending() {
  bytes_.clear();
  AppendCp932(pending_, bytes_);
  pending_.clear();
  if (!writer_) writer_.emplace(files_, path_);
  writer_->Write(bytes_);
}

void OutputFile::Commit() {
  WritePending();
  writer_->Commit();
}

}  // namespace koris
