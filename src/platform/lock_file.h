#pragma once
// A lock file that keeps runs on other machines and in other processes out of shared files while
// one run reads and extends them.
#include <sys/types.h>

#include <chrono>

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

// Held from construction to destruction. The file is created exclusively and holds the host
// name and process id of its holder. A lock left by a process of this host that no longer exists
// (or by this process itself), or one older than staleAfter, is removed and taken over.
// Throws FileError(Lock, path, EBUSY) when another holder keeps it longer than the wait, and
// FileError(Lock, path, errno) when the file cannot be made.
class LockFile {
 public:
  LockFile(FileSystem& files, Text path, const LockTiming& timing = {});
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

 private:
  std::filesystem::path native_;
  dev_t device_ = 0;  // the file this lock made, so only that one is removed
  ino_t inode_ = 0;
};

}  // namespace koris
