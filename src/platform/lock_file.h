#pragma once
// A lock file that keeps runs on other machines and in other processes out of shared files while
// one run reads and extends them.
#include <chrono>
#include <cstdint>

#include "platform/file_system.h"
#include "text/text.h"

namespace koris {

struct LockTiming {
  std::chrono::milliseconds wait{30000};  // how long another holder is waited for
  std::chrono::milliseconds poll{100};    // pause between attempts
  // A lock this old is taken over whoever holds it: no run holds it that long.
  std::chrono::seconds staleAfter{600};
  // A lock without a readable holder this old was left by a run that died while creating it.
  std::chrono::seconds unreadableAfter{5};
};

// Held from construction to destruction; another holder is waited for, polling, up to the wait.
// On POSIX the file is created exclusively and holds the host name and process id of its holder;
// a lock left by a process of this host that no longer exists (or by this process itself), or one
// older than staleAfter, is removed and taken over. On Windows the file is open without sharing
// and removed by the system when its holder ends, however it ends.
// Throws FileError(Lock, path, EBUSY) when another holder keeps it longer than the wait, and
// FileError(Lock, path, errno) when the file cannot be made.
class LockFile {
 public:
  LockFile(FileSystem& files, Text path, const LockTiming& timing = {});
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

 private:
  // One attempt, in the system's way: true once this process holds the lock, false while another
  // holder keeps it.
  bool TryTake(TextView path, const LockTiming& timing);
  void Release();

  std::filesystem::path native_;
  std::intptr_t handle_ = -1;  // Windows: the open lock file
  std::uint64_t device_ = 0;   // POSIX: the file this lock made, so only that one is removed
  std::uint64_t inode_ = 0;
};

}  // namespace koris
