#include "run/output_file.h"

#include "platform/codec.h"

namespace koris {
namespace {

// Lines are encoded a block at a time, which costs far less than line by line and never holds the
// whole text beside its bytes. A block ends at a line end, so the bytes are those of the whole
// text encoded at once: a character without a code page 932 form becomes the same substitute.
constexpr std::size_t kBlock = 32 * 1024;

}  // namespace

OutputFile::OutputFile(OutputFileId id, Text path) : id_(id), path_(std::move(path)) {}

void OutputFile::WriteLine(TextView line) {
  ++lines_;
  pending_ += line;
  pending_ += u"\r\n";
  if (pending_.size() >= kBlock) EncodePending();
}

void OutputFile::EncodePending() {
  AppendCp932(pending_, bytes_);
  pending_.clear();
}

void OutputFile::Commit(FileSystem& files) {
  EncodePending();
  files.WriteWhole(path_, bytes_);
}

}  // namespace koris
