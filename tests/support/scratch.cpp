#include "support/scratch.h"

#include <gtest/gtest.h>

#include "platform/codec.h"

namespace koris::test {

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  ASSERT_TRUE(WriteFileBytes(file, bytes)) << file;
}

std::string Cp932(TextView text) { return EncodeCp932(text); }

std::string Utf8(TextView text) { return EncodeUtf8(text); }

std::string FileBytes(TextView text) {
  std::string bytes;
  for (const char c : EncodeCp932(text)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::string FixtureCp932(const std::filesystem::path& utf8File) {
  return FileBytes(DecodeUtf8(ReadBytes(utf8File)));
}

void WriteCp932(const std::filesystem::path& file, TextView text) {
  const bool keepEnds = text.find(u'\r') != TextView::npos;
  WriteBytes(file, keepEnds ? EncodeCp932(text) : FileBytes(text));
}

}  // namespace koris::test
