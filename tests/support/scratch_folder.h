#pragma once
// A scratch folder and raw file bytes, without the test framework, so the fuzz targets share them.
#include <filesystem>
#include <string>
#include <string_view>

namespace koris::test {

// A fresh folder under base, removed with everything in it at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(
      const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path operator/(const std::string& name) const { return root_ / name; }

 private:
  std::filesystem::path root_;
};

// Writes bytes as they are, making missing folders; false when they could not be written.
bool WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& file);

}  // namespace koris::test
