#pragma once
// One scratch machine per fuzzing process: drive C: is <scratch>/c and the program folder is
// <scratch>/prog. Each input starts from an empty drive and leaves nothing behind.
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/disk_file_system.h"
#include "platform/drives.h"
#include "support/scratch_folder.h"

namespace koris::fuzz {

class FuzzMachine {
 public:
  // The scratch folder goes under $KORIS_FUZZ_SCRATCH, else /dev/shm (a run syncs every file it
  // writes, which costs nothing in memory), else the system temporary folder.
  FuzzMachine();

  const std::filesystem::path& DriveC() const { return driveC_; }
  const std::filesystem::path& ProgramFolder() const { return program_; }
  FileSystem& Files() { return *files_; }

  // Removes everything on drive C: and in the program folder.
  void Clear() const;

 private:
  test::ScratchFolder scratch_;
  std::filesystem::path driveC_;
  std::filesystem::path program_;
  std::unique_ptr<DriveTable> drives_;
  std::unique_ptr<FileSystem> files_;
};

// Writes bytes as they are, making missing folders.
void WriteNative(const std::filesystem::path& file, std::string_view bytes);
using test::ReadBytes;

// Reports a broken expectation and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* what);
inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace koris::fuzz
