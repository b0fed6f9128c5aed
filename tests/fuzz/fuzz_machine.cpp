#include "fuzz/fuzz_machine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace koris::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path ScratchBase() {
  if (const char* chosen = std::getenv("KORIS_FUZZ_SCRATCH"); chosen && *chosen) return chosen;
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

void RemoveEntriesOf(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    fs::remove_all(entry.path());
  }
}

}  // namespace

FuzzMachine::FuzzMachine()
    : scratch_(ScratchBase()), driveC_(scratch_ / "c"), program_(scratch_ / "prog") {
  fs::create_directories(driveC_);
  fs::create_directories(program_);
  const fs::path settings = scratch_ / "settings";
  fs::create_directories(settings / "dosdevices");
  fs::create_directory_symlink(driveC_, settings / "dosdevices" / "c:");
  drives_ = std::make_unique<DriveTable>(DriveTable::FromSettingsFolder(settings));
  files_ = std::make_unique<DiskFileSystem>(*drives_);
}

void FuzzMachine::Clear() const {
  RemoveEntriesOf(driveC_);
  RemoveEntriesOf(program_);
}

void WriteNative(const fs::path& file, std::string_view bytes) {
  Check(test::WriteFileBytes(file, bytes), "a scratch file could not be written");
}

void Fail(const char* what) {
  std::fprintf(stderr, "koris fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace koris::fuzz
