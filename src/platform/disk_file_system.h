#pragma once
// The files on this system's disks, reached through its drive table.
#include "platform/file_system.h"

namespace koris {

class DiskFileSystem final : public FileSystem {
 public:
  explicit DiskFileSystem(DriveTable& drives) : drives_(drives) {}

  DriveTable& Drives() override { return drives_; }
  std::filesystem::path Native(TextView path) const override;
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

 private:
  DriveTable& drives_;
};

}  // namespace koris
