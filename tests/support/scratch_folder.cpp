#include "support/scratch_folder.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/native_file.h"

namespace koris::test {

ScratchFolder::ScratchFolder(const std::filesystem::path& base) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  root_ = base / ("koris-test-" + ProcessTag() + "-" + std::to_string(random()));
  std::filesystem::create_directories(root_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

bool WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace koris::test
