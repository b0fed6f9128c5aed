#include "support/scratch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/codec.h"
#include "platform/native_file.h"

namespace koris::test {

ScratchFolder::ScratchFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  root_ = std::filesystem::temp_directory_path() /
          ("koris-test-" + ProcessTag() + "-" + std::to_string(random()));
  std::filesystem::create_directories(root_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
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

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace koris::test
