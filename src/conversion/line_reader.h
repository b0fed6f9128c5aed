#pragma once
// Whole-line and comma-field reading of a text file already decoded from code page 932.
// CR LF, LF alone and CR alone each end a line; a last line without a line end is a line.
#include <optional>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace koris {

std::vector<Text> SplitLines(std::string_view bytes);

class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::vector<Text> lines);

  // Back to the first line, as a new reading of the same lines.
  void Rewind();

  // True once nothing is left to read.
  bool AtEnd() const;

  // The next whole line without its line end, nothing trimmed; nothing past the end.
  std::optional<Text> ReadLine();
  // The same line as a view into the reader, valid while the reader lives unchanged.
  std::optional<TextView> ReadLineView();

  // The next comma field: spaces before it are skipped; a field in double quotes runs to the next
  // double quote (or the line end) and comes without its quotes; an unquoted field ends at a comma
  // or the line end and loses its trailing spaces. A line end ends a field like a comma. Nothing
  // past the end.
  std::optional<Text> ReadField();

  // Number of the line the reader is in or last finished (1 for the first line).
  int LineNumber() const;

 private:
  friend LineReader ReaderOverBytes(std::string_view bytes);

  // The lines lie one after another in one text, so a file costs one allocation, not one per
  // line; only the lines a caller takes are copied out.
  struct Span {
    std::size_t start;
    std::size_t length;
  };

  TextView CurrentLine() const;

  Text text_;
  std::vector<Span> lines_;
  std::size_t line_ = 0;    // index of the line being read
  std::size_t column_ = 0;  // position inside it
};

// Decodes a code page 932 file and makes a reader over its lines.
LineReader ReaderOverBytes(std::string_view bytes);

}  // namespace koris
