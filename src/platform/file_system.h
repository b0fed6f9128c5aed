#pragma once
// File operations on drive-form paths, as the run names its files. Every failure throws
// FileError naming the path as given. Every write lands whole or not at all.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/fault_injector.h"
#include "text/text.h"

namespace koris {

class FileSystem {
 public:
  explicit FileSystem(DriveTable& drives, FaultInjector* faults = nullptr);

  DriveTable& Drives() { return drives_; }

  // The native path of a drive-form path; the last name is matched without regard to letter
  // case when no entry has it exactly. Throws FileError(Open) for an unknown drive.
  std::filesystem::path Native(TextView path) const;

  // Directory search: the name of the entry that path names, or the empty text. Files only
  // unless foldersToo; names starting with "." count as hidden and are never found.
  Text FindEntry(TextView path, bool foldersToo) const;
  bool IsFolder(TextView path) const;
  bool IsFile(TextView path) const;

  // Files of a folder matching a pattern with "*" and "?", letter case ignored, sorted.
  std::vector<Text> ListFiles(TextView folder, TextView pattern) const;
  // Subfolders of a folder, hidden ones left out, sorted.
  std::vector<Text> ListFolders(TextView folder) const;

  std::string ReadBytes(TextView path) const;
  // Size in bytes, -1 when there is no such file.
  long long FileSize(TextView path) const;

  // Writes bytes to a temporary file in the same folder, syncs it, renames it over path and
  // syncs the folder.
  void WriteWhole(TextView path, std::string_view bytes);
  // Appends bytes and syncs; creates a missing file.
  void Append(TextView path, std::string_view bytes);
  // Creates an empty file when none exists; an existing file is left as it is.
  void EnsureFile(TextView path);

  void MakeFolder(TextView path);
  void Remove(TextView path);
  // Replaces to in one step and syncs the folder.
  void Rename(TextView from, TextView to);

  // Asks the fault seam before an operation; throws FileError when it says fail.
  void CheckFault(FileOp op, const std::filesystem::path& native, TextView path) const;

 private:
  DriveTable& drives_;
  FaultInjector* faults_;
};

}  // namespace koris
