#include "conversion/output_file.h"

#include "text/codec.h"

namespace koris {

OutputFile::OutputFile(FileSystem& files, Text path) : files_(files), path_(std::move(path)) {}

void OutputFile::WriteLine(TextView line) {
  text_ += line;
  text_ += u"\r\n";
}

// Encoded in one piece, which costs far less than line by line and gives the same bytes: a
// character that has no code page 932 form becomes the same substitute either way.
void OutputFile::Commit() { files_.WriteWhole(path_, EncodeCp932(text_)); }

}  // namespace koris
