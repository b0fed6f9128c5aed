#include "platform/lock_file.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/file_error.h"

namespace koris {

namespace {

// The lock files this process holds. A file names its holding process, not the thread: another
// thread of the holder would take it for its own process's leftover and take it over. So the
// threads of one process take a lock in turn here before any of them tries the file.
struct HeldHere {
  std::mutex mutex;
  std::condition_variable released;
  std::set<std::filesystem::path> paths;
};

HeldHere& LocksOfThisProcess() {
  static HeldHere held;
  return held;
}

void ClaimInProcess(const std::filesystem::path& native, TextView path,
                    std::chrono::steady_clock::time_point deadline) {
  HeldHere& held = LocksOfThisProcess();
  std::unique_lock guard(held.mutex);
  if (!held.released.wait_until(guard, deadline, [&] { return !held.paths.contains(native); })) {
    throw FileError(FileOp::Lock, Text(path), EBUSY);
  }
  held.paths.insert(native);
}

void UnclaimInProcess(const std::filesystem::path& native) {
  HeldHere& held = LocksOfThisProcess();
  {
    const std::lock_guard guard(held.mutex);
    held.paths.erase(native);
  }
  held.released.notify_all();
}

}  // namespace

LockFile::LockFile(std::filesystem::path native, TextView path, const LockTiming& timing)
    : native_(std::move(native)) {
  const auto deadline = std::chrono::steady_clock::now() + timing.wait;
  ClaimInProcess(native_, path, deadline);
  try {
    for (;;) {
      if (TryTake(path, timing)) return;
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) throw FileError(FileOp::Lock, Text(path), EBUSY);
      std::this_thread::sleep_for(
          std::min<std::chrono::steady_clock::duration>(timing.poll, deadline - now));
    }
  } catch (...) {
    UnclaimInProcess(native_);
    throw;
  }
}

LockFile::~LockFile() {
  Release();
  UnclaimInProcess(native_);
}

}  // namespace koris
