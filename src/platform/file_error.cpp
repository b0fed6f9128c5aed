#include "platform/file_error.h"

#include <cstring>
#include <string>

#include "platform/codec.h"

namespace koris {

namespace {

const char* OperationName(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return "open";
    case FileOp::Create:
      return "create";
    case FileOp::Write:
      return "write";
    case FileOp::Rename:
      return "rename";
    case FileOp::Remove:
      return "remove";
    case FileOp::MakeFolder:
      return "make folder";
    case FileOp::Lock:
      return "lock";
  }
  return "use";
}

// "cannot create C:\OUT\X1.TXT: Permission denied", for logs and the terminal.
std::string Describe(FileOp op, const Text& file, int errorNumber) {
  std::string text = std::string("cannot ") + OperationName(op) + " " + EncodeUtf8(file);
  if (errorNumber != 0) text += std::string(": ") + std::strerror(errorNumber);
  return text;
}

}  // namespace

FileError::FileError(FileOp failed, Text file, int errorNumber)
    : std::runtime_error(Describe(failed, file, errorNumber)),
      op(failed),
      path(std::move(file)),
      error(errorNumber) {}

}  // namespace koris
