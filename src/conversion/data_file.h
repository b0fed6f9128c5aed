#pragma once
// One reading of the boring-log data file, as each stage makes from the top.
#include "conversion/line_reader.h"
#include "conversion/section.h"
#include "platform/file_system.h"

namespace koris {

class DataFile {
 public:
  // Reads the whole file; throws FileError when it cannot be read.
  DataFile(FileSystem& files, Text path);
  // A new reading of lines already decoded from the file at path.
  DataFile(Text path, std::shared_ptr<const TextLines> lines);

  const Text& Path() const { return path_; }

  // Searches from the first line for the first line that begins with "$" + letter; the reader then
  // stands after it. Throws RunFault when the count does not fit 16 bits.
  SectionCount FindSection(char16_t letter);

  // Record reading inside the section found; running out of lines throws RunFault naming the file,
  // the section and the line.
  Text ReadLine();
  Text ReadField();
  bool AtEnd() const { return reader_.AtEnd(); }

 private:
  [[noreturn]] void ThrowShortSection() const;

  Text path_;
  LineReader reader_;
  char16_t section_ = 0;
};

}  // namespace koris
