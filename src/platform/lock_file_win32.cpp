// The lock file on Windows: open without sharing and removed by the system when its holder ends,
// however it ends, so no lock is ever left behind by a run that was killed.
#include <windows.h>

#include <chrono>

#include "platform/file_error.h"
#include "platform/lock_file.h"
#include "platform/system_error_win32.h"

namespace koris {

namespace {

// A plain file under the lock's name that nobody holds open, older than staleAfter: left by a
// program that locks the other way, which no run holds that long.
bool IsStaleLeftover(const std::filesystem::path& native, const LockTiming& timing) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(native.c_str(), GetFileExInfoStandard, &data)) return false;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  const std::uint64_t age = ticks(now) - ticks(data.ftLastWriteTime);  // in 100 ns
  return age / 10'000'000 >= static_cast<std::uint64_t>(timing.staleAfter.count());
}

}  // namespace

bool LockFile::TryTake(TextView path, const LockTiming& timing) {
  const HANDLE file = CreateFileW(native_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
  }
  const DWORD error = GetLastError();
  // Held by another run (or being removed as its holder ends).
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) return false;
  if (error != ERROR_FILE_EXISTS) throw FileError(FileOp::Lock, Text(path), ErrnoOf(error));
  if (IsStaleLeftover(native_, timing) && DeleteFileW(native_.c_str())) {
    return TryTake(path, timing);
  }
  return false;
}

void LockFile::Release() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = -1;
}

}  // namespace koris
