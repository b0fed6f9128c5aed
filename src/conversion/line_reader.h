#pragma once
// Whole-line and comma-field reading of a text file already decoded from code page 932.
// CR LF, LF alone and CR alone each end a line; a last line without a line end is a line.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace koris {

// The lines of one decoded file. They lie one after another in one text, so a file costs one
// allocation, not one per line, and one decoding however many readers go through it.
class TextLines {
 public:
  TextLines() = default;
  explicit TextLines(const std::vector<Text>& lines);

  // Decodes a code page 932 file and finds its lines.
  static TextLines FromBytes(std::string_view bytes);

  std::size_t Count() const { return spans_.size(); }
  TextView Line(std::size_t index) const {
    return TextView(text_).substr(spans_[index].start, spans_[index].length);
  }

 private:
  struct Span {
    std::size_t start;
    std::size_t length;
  };

  Text text_;
  std::vector<Span> spans_;
};

std::vector<Text> SplitLines(std::string_view bytes);

// One comma field of a line, from a column on: spaces before it are skipped; a field in double
// quotes runs to the next double quote (or the line end) and comes without its quotes; an unquoted
// field ends at a comma or the line end and loses its trailing spaces. Whatever stands between a
// closing quote and the next comma is dropped. `next` is the column after the comma, or nothing
// when the field ended the line.
struct FieldCut {
  TextView field;
  std::optional<std::size_t> next;
};
FieldCut CutField(TextView line, std::size_t column);

// Every comma field of one line, as views into it.
std::vector<TextView> LineFieldViews(TextView line);

class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(const std::vector<Text>& lines);
  explicit LineReader(std::shared_ptr<const TextLines> lines);

  // Back to the first line, as a new reading of the same lines.
  void Rewind();

  // True once nothing is left to read.
  bool AtEnd() const;

  // The next whole line without its line end, nothing trimmed; nothing past the end.
  std::optional<Text> ReadLine();
  // The same line as a view into the lines, valid while they live.
  std::optional<TextView> ReadLineView();

  // The next comma field (see CutField); a line end ends a field like a comma. Nothing past the
  // end.
  std::optional<Text> ReadField();

  // Number of the line the reader is in or last finished (1 for the first line).
  int LineNumber() const;

 private:
  std::shared_ptr<const TextLines> lines_ = std::make_shared<const TextLines>();
  std::size_t line_ = 0;    // index of the line being read
  std::size_t column_ = 0;  // position inside it
};

// Decodes a code page 932 file and makes a reader over its lines.
LineReader ReaderOverBytes(std::string_view bytes);

}  // namespace koris
