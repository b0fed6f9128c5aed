#pragma once
// File operations on drive-form paths, as the run names its files. Every failure throws
// FileError naming the path as given. Every write lands whole or not at all.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/fault_injector.h"
#include "platform/native_file.h"
#include "text/text.h"

namespace koris {

class FileSystem {
 public:
  explicit FileSystem(DriveTable& drives, FaultInjector* faults = nullptr);

  DriveTable& Drives() { return drives_; }

  // The native path of a drive-form path. Every name below the drive root that no entry has
  // exactly is matched without regard to ASCII letter case (the first such entry in byte order);
  // names below a missing one stay as given. Throws FileError(Open, ENODEV) for an unknown drive.
  std::filesystem::path Native(TextView path) const;

  // Directory search: the name of the entry that path names, or the empty text. Files only
  // unless foldersToo; names starting with "." count as hidden and are never found. A path
  // ending with "\" (or a bare "C:") names the folder itself, found as "." as Windows reports
  // it. No wildcards. An unknown drive holds nothing.
  Text FindEntry(TextView path, bool foldersToo) const;
  bool IsFolder(TextView path) const;

  // Files of a folder matching a pattern with "*" and "?", letter case ignored, sorted.
  std::vector<Text> ListFiles(TextView folder, TextView pattern) const;
  // Subfolders of a folder, hidden ones left out, sorted.
  std::vector<Text> ListFolders(TextView folder) const;

  // Reads a regular file whole, a piece at a time: take gets each piece and the size the file had
  // when opened. Throws FileError(Open) for a file that cannot be read or is no regular file.
  void ReadPieces(TextView path,
                  const std::function<void(std::string_view, std::size_t)>& take) const;
  std::string ReadBytes(TextView path) const;
  // The file decoded from code page 932, without ever holding its bytes whole.
  Text ReadText(TextView path) const;
  // Size in bytes, -1 when there is no such file (a folder is none).
  long long FileSize(TextView path) const;
  // The file's stamp, nothing when there is no such entry.
  std::optional<FileStamp> Stamp(TextView path) const;

  // Writes bytes to a temporary file in the same folder (".<name>.koris-tmp-<pid>", removed on
  // any failure), syncs it, renames it over path and syncs the folder. A replaced file keeps
  // its permissions.
  void WriteWhole(TextView path, std::string_view bytes);
  // Creates an empty file when none exists; an existing file is left as it is.
  void EnsureFile(TextView path);

  void MakeFolder(TextView path);
  void Remove(TextView path);
  // Replaces to in one step and syncs the folder. A failure names to, or from when it is missing.
  void Rename(TextView from, TextView to);

  // Asks the fault seam before an operation; throws FileError(op, path, EIO) when it says fail.
  // Reads and searches ask as Open; WriteWhole asks as Create, Write and Rename in turn.
  void CheckFault(FileOp op, const std::filesystem::path& native, TextView path) const;

 private:
  DriveTable& drives_;
  FaultInjector* faults_;
};

}  // namespace koris
