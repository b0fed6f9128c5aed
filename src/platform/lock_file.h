#pragma once
// The lock file of FileSystem::Lock on this system's disks.
#include <cstdint>
#include <filesystem>

#include "platform/file_system.h"
#include "platform/text.h"

namespace koris {

// Held from construction to destruction. On POSIX the file is created exclusively and holds the
// host name and process id of its holder; a lock left by a process of this host that no longer
// exists (or by this process itself, where none of its threads holds it), or one older than
// staleAfter, is removed and taken over; the threads of one process take it in turn. On
// Windows the file is open without sharing and removed by the system when its holder ends,
// however it ends.
class LockFile final : public HeldLock {
 public:
  LockFile(std::filesystem::path native, TextView path, const LockTiming& timing);
  ~LockFile() override;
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
