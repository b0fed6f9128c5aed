#pragma once
// File operations on drive-form paths, as the run names its files. Every failure throws
// FileError naming the path as given. Every write lands whole or not at all.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/text.h"

namespace koris {

// A file being written whole: the old file stays as it was until Commit, and one dropped without
// Commit leaves nothing behind.
class WholeFile {
 public:
  virtual ~WholeFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Puts the file in place of the old one, durably. A replaced file keeps its permissions.
  virtual void Commit() = 0;
};

struct LockTiming {
  std::chrono::milliseconds wait{30000};  // how long another holder is waited for
  std::chrono::milliseconds poll{100};    // pause between attempts
  // A lock this old is taken over whoever holds it: no run holds it that long.
  std::chrono::seconds staleAfter{600};
  // A lock without a readable holder this old was left by a run that died while creating it.
  std::chrono::seconds unreadableAfter{5};
};

// A lock file held until it is dropped.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual DriveTable& Drives() = 0;

  // The native path of a drive-form path. Every name below the drive root that no entry has
  // exactly is matched without regard to ASCII letter case (the first such entry in byte order);
  // names below a missing one stay as given. Throws FileError(Open, ENODEV) for an unknown drive.
  virtual std::filesystem::path Native(TextView path) const = 0;

  // Directory search: the name of the entry that path names, or the empty text. Files only
  // unless foldersToo; names starting with "." count as hidden and are never found. A path
  // ending with "\" (or a bare "C:") names the folder itself, found as "." as Windows reports
  // it. No wildcards. An unknown drive holds nothing.
  virtual Text FindEntry(TextView path, bool foldersToo) const = 0;
  virtual bool IsFolder(TextView path) const = 0;

  // Files of a folder matching a pattern with "*" and "?", letter case ignored, sorted.
  virtual std::vector<Text> ListFiles(TextView folder, TextView pattern) const = 0;
  // Subfolders of a folder, hidden ones left out, sorted.
  virtual std::vector<Text> ListFolders(TextView folder) const = 0;

  // Reads a regular file whole, a piece at a time: take gets each piece and the size the file had
  // when opened. Throws FileError(Open) for a file that cannot be read or is no regular file.
  virtual void ReadPieces(TextView path,
                          const std::function<void(std::string_view, std::size_t)>& take) const = 0;
  std::string ReadBytes(TextView path) const;
  // The file decoded from code page 932, without ever holding its bytes whole.
  Text ReadText(TextView path) const;
  // Size in bytes, -1 when there is no such file (a folder is none).
  virtual long long FileSize(TextView path) const = 0;
  // The file's stamp, nothing when there is no such entry.
  virtual std::optional<FileStamp> Stamp(TextView path) const = 0;

  // A file written in pieces under a temporary name in its folder
  // (".<name>.koris-tmp-<pid>"), synced, renamed over path and the folder synced on Commit.
  virtual std::unique_ptr<WholeFile> CreateWhole(TextView path) = 0;
  void WriteWhole(TextView path, std::string_view bytes);
  // Creates an empty file when none exists; an existing file is left as it is.
  virtual void EnsureFile(TextView path) = 0;

  virtual void MakeFolder(TextView path) = 0;
  virtual void Remove(TextView path) = 0;
  // Replaces to in one step and syncs the folder. A failure names to, or from when it is missing.
  virtual void Rename(TextView from, TextView to) = 0;

  // Holds the lock file at path until the result is dropped, keeping runs on other machines and
  // in other processes out of shared files meanwhile. Another holder is waited for, polling, up
  // to the wait; a lock left by a process that no longer exists, or older than staleAfter, is
  // taken over. Throws FileError(Lock, path, EBUSY) when another holder keeps it longer than the
  // wait, and FileError(Lock, path, errno) when the file cannot be made.
  virtual std::unique_ptr<HeldLock> Lock(TextView path, const LockTiming& timing) = 0;
};

}  // namespace koris
