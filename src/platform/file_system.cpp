// What every file system builds on its own operations: whole reads and whole writes.
#include "platform/file_system.h"

#include "platform/codec.h"

namespace koris {

std::string FileSystem::ReadBytes(TextView path) const {
  std::string bytes;
  ReadPieces(path, [&bytes](std::string_view piece, std::size_t size) {
    if (bytes.empty()) bytes.reserve(size);
    bytes += piece;
  });
  return bytes;
}

Text FileSystem::ReadText(TextView path) const {
  Text text;
  Cp932Decoder decoder;
  ReadPieces(path, [&](std::string_view piece, std::size_t size) {
    // At most a unit per byte, and only the units written are ever touched.
    if (text.empty()) text.reserve(size);
    decoder.Decode(piece, text);
  });
  decoder.Finish(text);
  return text;
}

void FileSystem::WriteWhole(TextView path, std::string_view bytes) {
  const std::unique_ptr<WholeFile> file = CreateWhole(path);
  file->Write(bytes);
  file->Commit();
}

}  // namespace koris
