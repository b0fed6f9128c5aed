#pragma once
// The real file system with faults injected from the tests' side: every operation first asks a
// FaultInjector with the native path it names, and one it says to fail throws FileError(op, path,
// EIO) before the disk is touched, as root too. The program's code carries no hook for it.
#include <filesystem>

#include "platform/disk_file_system.h"
#include "platform/file_error.h"

namespace koris::test {

class FaultInjector {
 public:
  virtual ~FaultInjector() = default;
  // Asked before each operation; true makes it fail with EIO.
  virtual bool ShouldFail(FileOp op, const std::filesystem::path& native) = 0;
};

// Reads, searches and listings ask as Open (not on an unknown drive, which holds nothing); a
// whole file asks as Create when made, Write for each piece and Rename when committed; a lock
// asks as Lock. Without an injector nothing fails.
class FaultyFileSystem final : public FileSystem {
 public:
  FaultyFileSystem(DriveTable& drives, FaultInjector* faults)
      : drives_(drives), disk_(drives), faults_(faults) {}

  DriveTable& Drives() override { return drives_; }
  std::filesystem::path Native(TextView path) const override { return disk_.Native(path); }
  Text FindEntry(TextView path, bool foldersToo) const override;
  bool IsFolder(TextView path) const override;
  std::vector<Text> ListFiles(TextView folder, TextView pattern) const override;
  std::vector<Text> ListFolders(TextView folder) const override;
  void ReadPieces(TextView path,
                  const std::function<void(std::string_view, std::size_t)>& take) const override;
  long long FileSize(TextView path) const override;
  std::optional<FileStamp> Stamp(TextView path) const override;
  std::unique_ptr<WholeFile> CreateWhole(TextView path) override;
  void EnsureFile(TextView path) override;
  void MakeFolder(TextView path) override;
  void Remove(TextView path) override;
  void Rename(TextView from, TextView to) override;
  std::unique_ptr<HeldLock> Lock(TextView path, const LockTiming& timing) override;

  // Throws when the injector says the operation on path fails.
  void Ask(FileOp op, TextView path) const;

 private:
  DriveTable& drives_;
  DiskFileSystem disk_;
  FaultInjector* faults_;
};

}  // namespace koris::test
