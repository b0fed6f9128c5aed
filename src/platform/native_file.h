#pragma once
// The few file calls that differ between systems, under the logic of DiskFileSystem,
// WholeFileWriter and LockFile that both systems share. Each call returns 0 or the error as an
// errno value (the Windows file maps the system's errors onto those).
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/file_stamp.h"

namespace koris {

class NativeFile {
 public:
  NativeFile() = default;
  ~NativeFile();
  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;

  // A regular file for reading, with its size; a folder (EISDIR), a named pipe or a device
  // (EINVAL) under the name is refused without waiting for it.
  int OpenForReading(const std::filesystem::path& path, std::uint64_t& size);
  // A file of this process's own for writing, replacing one of the same name.
  int CreateForWriting(const std::filesystem::path& path);

  // Fills at most `size` bytes; 0 bytes got means the end of the file.
  int Read(char* buffer, std::size_t size, std::size_t& got);
  // Writes every byte.
  int WriteAll(std::string_view bytes);
  // Makes what was written durable.
  int Sync();
  // Closes now, reporting what closing reports (a late write error on some file systems).
  int Close();
  // Gives the file the permissions of the regular file at path, where the system has them.
  void TakePermissionsOf(const std::filesystem::path& path);

 private:
  std::intptr_t handle_ = -1;
};

int StampAt(const std::filesystem::path& path, FileStamp& stamp);

// Creates an empty file when nothing has the name; an existing file is left as it is.
int EnsureFileAt(const std::filesystem::path& path);
// Makes one folder; one that exists already is no error.
int MakeFolderAt(const std::filesystem::path& path);
int RemoveFileAt(const std::filesystem::path& path);
// Puts `from` in the place of `to` in one step, replacing it.
int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes a rename or a new entry in the folder durable, where the system can.
int SyncFolder(const std::filesystem::path& folder);

// A tag of this process for names of its own temporary files.
std::string ProcessTag();

}  // namespace koris
