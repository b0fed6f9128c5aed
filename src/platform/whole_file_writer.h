#pragma once
// A file written in pieces under a temporary name in its folder and put in place whole: the old
// file stays as it was until Commit, and a writer dropped without Commit leaves nothing behind.
#include <filesystem>
#include <string_view>

#include "platform/file_system.h"
#include "platform/native_file.h"

namespace koris {

class WholeFileWriter final : public WholeFile {
 public:
  // Creates the temporary file (".<name>.koris-tmp-<pid>") beside target; throws FileError
  // naming path.
  WholeFileWriter(std::filesystem::path target, TextView path);
  ~WholeFileWriter() override;
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  void Write(std::string_view bytes) override;
  // Syncs the file, renames it over path and syncs the folder.
  void Commit() override;

 private:
  void Discard();

  Text path_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  NativeFile file_;
  bool committed_ = false;
};

}  // namespace koris
