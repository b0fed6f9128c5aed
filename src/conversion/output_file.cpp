#include "conversion/output_file.h"

#include "text/codec.h"

namespace koris {
namespace {

// Lines are encoded a block at a time, which costs far less than line by line and never holds the
// whole text beside its bytes. A block ends at a line end, so the bytes are those of the whole
// text encoded at once: a character without a code page 932 form becomes the same substitute.
constexpr std::size_t kBlock = 32 * 1024;

}  // namespace

OutputFile::OutputFile(Text path, std::size_t expectedLines)
    : path_(std::move(path)), expectedLines_(expectedLines) {}

void OutputFile::WriteLine(TextView line) {
  ++lines_;
  pending_ += line;
  pending_ += u"\r\n";
  if (pending_.size() >= kBlock) EncodePending();
}

void OutputFile::EncodePending() {
  const bool first = bytes_.empty();
  AppendCp932(pending_, bytes_);
  pending_.clear();
  if (first && lines_ > 0 && expectedLines_ > lines_) {
    // A quarter more than the lines so far promise; what is reserved but never written is never
    // touched by this file.
    const std::size_t perLine = bytes_.size() / lines_ + 1;
    bytes_.reserve(perLine * expectedLines_ / 4 * 5);
  }
}

void OutputFile::Commit(FileSystem& files) {
  EncodePending();
  files.WriteWhole(path_, bytes_);
}

}  // namespace koris
