#pragma once
// One reading of the boring-log data file, as each stage makes from the top.
#include <memory>
#include <unordered_map>

#include "platform/file_system.h"
#include "run/section.h"
#include "text/line_reader.h"

namespace koris {

// The data file decoded once, with the first line of each marker found once, so every stage's
// search costs the same however long the file.
class DataFileText {
 public:
  // Reads and decodes the file; throws FileError when it cannot be read.
  DataFileText(const FileSystem& files, TextView path);
  // The text of a data file made by other means, as the file would decode.
  explicit DataFileText(Text text);

  struct Mark {
    TextView line;        // the whole marker line
    std::size_t next;     // where the line after it starts
    std::size_t linesTo;  // lines up to and including it
  };
  // The first line that begins with "$" + letter; nothing when no line does.
  const Mark* FirstMark(char16_t letter) const;

  const std::shared_ptr<const TextLines>& Lines() const { return lines_; }
  std::size_t LineCount() const { return lineCount_; }

 private:
  std::shared_ptr<const TextLines> lines_;
  std::unordered_map<char16_t, Mark> marks_;
  std::size_t lineCount_ = 0;
};

class DataFile {
 public:
  // Reads the whole file; throws FileError when it cannot be read.
  DataFile(FileSystem& files, Text path);
  // A new reading of the file at path, already decoded.
  DataFile(Text path, std::shared_ptr<const DataFileText> text);

  // Searches from the first line for the first line that begins with "$" + letter; the reader then
  // stands after it. Throws RunFault when the count does not fit 16 bits.
  SectionCount FindSection(char16_t letter);

  // Record reading inside the section found, as views into the file's text that stay valid while
  // this reading lives; running out of lines throws RunFault naming the file, the section and the
  // line.
  TextView ReadLine();
  TextView ReadField();
  bool AtEnd() const { return reader_.AtEnd(); }

 private:
  [[noreturn]] void ThrowShortSection() const;

  Text path_;
  std::shared_ptr<const DataFileText> text_;
  LineReader reader_;
  char16_t section_ = 0;
};

}  // namespace koris
