#include "platform/lock_file.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/file_error.h"

namespace koris {

LockFile::LockFile(std::filesystem::path native, TextView path, const LockTiming& timing)
    : native_(std::move(native)) {
  const auto deadline = std::chrono::steady_clock::now() + timing.wait;
  for (;;) {
    if (TryTake(path, timing)) return;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) throw FileError(FileOp::Lock, Text(path), EBUSY);
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(timing.poll, deadline - now));
  }
}

LockFile::~LockFile() { Release(); }

}  // namespace koris
