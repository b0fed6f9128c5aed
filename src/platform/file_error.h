#pragma once
// The one exception of the platform layer: a file operation that did not succeed.
#include <stdexcept>

#include "platform/text.h"

namespace koris {

enum class FileOp { Open, Create, Write, Rename, Remove, MakeFolder, Lock };

struct FileError : std::runtime_error {
  FileError(FileOp failed, Text file, int errorNumber);
  FileOp op;
  Text path;  // as the caller named it (drive form where the caller used drive form)
  int error;  // errno, 0 when not from the system
};

}  // namespace koris
