// The file calls on Windows, with wide paths.
#include <windows.h>

#include <string>

#include "platform/native_file.h"
#include "platform/system_error_win32.h"

namespace koris {

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

NativeFile::~NativeFile() { Close(); }

int NativeFile::OpenForReading(const std::filesystem::path& path, std::uint64_t& size) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return EISDIR;
  }
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  handle_ = reinterpret_cast<std::intptr_t>(file);
  // A pipe or a device under a file's name would stall the run or never end.
  if (GetFileType(file) != FILE_TYPE_DISK) return EINVAL;
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length)) return LastErrno();
  size = static_cast<std::uint64_t>(length.QuadPart);
  return 0;
}

int NativeFile::CreateForWriting(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return 0;
}

int NativeFile::Read(char* buffer, std::size_t size, std::size_t& got) {
  DWORD count = 0;
  const auto wanted = static_cast<DWORD>(size < 0x10000000 ? size : 0x10000000);
  if (!ReadFile(Handle(handle_), buffer, wanted, &count, nullptr)) return LastErrno();
  got = count;
  return 0;
}

int NativeFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto wanted = static_cast<DWORD>(bytes.size() < 0x10000000 ? bytes.size() : 0x10000000);
    DWORD written = 0;
    if (!WriteFile(Handle(handle_), bytes.data(), wanted, &written, nullptr)) return LastErrno();
    bytes.remove_prefix(written);
  }
  return 0;
}

int NativeFile::Sync() { return FlushFileBuffers(Handle(handle_)) ? 0 : LastErrno(); }

int NativeFile::Close() {
  if (handle_ == -1) return 0;
  const BOOL closed = CloseHandle(Handle(handle_));
  handle_ = -1;
  return closed ? 0 : LastErrno();
}

// The replacing file takes the hidden and system marks of the old one; read-only is not taken,
// so that the next run can replace it again.
void NativeFile::TakePermissionsOf(const std::filesystem::path& path) {
  const DWORD old = GetFileAttributesW(path.c_str());
  if (old == INVALID_FILE_ATTRIBUTES || (old & FILE_ATTRIBUTE_DIRECTORY)) return;
  FILE_BASIC_INFO info{};
  info.FileAttributes =
      (old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) | FILE_ATTRIBUTE_NORMAL;
  SetFileInformationByHandle(Handle(handle_), FileBasicInfo, &info, sizeof info);
}

int StampAt(const std::filesystem::path& path, FileStamp& stamp) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  BY_HANDLE_FILE_INFORMATION info{};
  const bool got = GetFileInformationByHandle(file, &info);
  const int error = got ? 0 : LastErrno();
  CloseHandle(file);
  if (!got) return error;
  const auto join = [](DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
  };
  stamp = {join(info.nFileSizeHigh, info.nFileSizeLow),
           static_cast<std::int64_t>(
               join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)),
           static_cast<std::int64_t>(
               join(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime)),
           info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow)};
  return 0;
}

int EnsureFileAt(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  CloseHandle(file);
  return 0;
}

int MakeFolderAt(const std::filesystem::path& path) {
  if (CreateDirectoryW(path.c_str(), nullptr)) return 0;
  const int error = LastErrno();
  std::error_code ignored;
  return error == EEXIST && std::filesystem::is_directory(path, ignored) ? 0 : error;
}

int RemoveFileAt(const std::filesystem::path& path) {
  return DeleteFileW(path.c_str()) ? 0 : LastErrno();
}

int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A read-only file is not replaced, as the system's own replace refuses it; some versions of
  // the move would replace it all the same.
  const DWORD attributes = GetFileAttributesW(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return EACCES;
  }
  // Windows refuses to replace a file any process holds open, and a run in another process may be
  // reading it (the dictionary, say) for a few milliseconds: a file in the way is waited for a
  // little before the refusal counts.
  const bool fileInTheWay =
      attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  constexpr int kWaits = 200;
  constexpr DWORD kWaitMilliseconds = 10;
  for (int wait = 0;; ++wait) {
    // Write-through: the rename is durable when the call returns.
    if (MoveFileExW(from.c_str(), to.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return 0;
    }
    const DWORD error = GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!fileInTheWay || !held || wait == kWaits) return ErrnoOf(error);
    Sleep(kWaitMilliseconds);
  }
}

int SyncFolder(const std::filesystem::path&) { return 0; }

std::string ProcessTag() { return std::to_string(GetCurrentProcessId()); }

}  // namespace koris
