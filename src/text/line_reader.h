#pragma once
// Whole-line and comma-field reading of a text file already decoded from code page 932.
// CR LF, LF alone and CR alone each end a line; a last line without a line end is a line.
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace koris {

template <typename Char>
inline constexpr Char kLineEnds[] = {Char('\r'), Char('\n')};

// One line of a text or of bytes: CR LF, LF alone and CR alone each end a line; a last line
// without a line end is a line. `next` is where the next line starts.
template <typename Char>
struct LineCut {
  std::basic_string_view<Char> text;  // without its line end
  std::size_t next;
};

// The line that starts at `start` (0 or the `next` of an earlier line); nothing at the end.
// Bytes and decoded text give the same lines: no line end is part of a double-byte character.
template <typename Char>
std::optional<LineCut<Char>> CutLine(std::basic_string_view<Char> text, std::size_t start) {
  if (start >= text.size()) return std::nullopt;
  const std::size_t end = std::min(text.find_first_of(kLineEnds<Char>, start, 2), text.size());
  std::size_t next = end;
  if (end < text.size()) {
    ++next;
    if (text[end] == Char('\r') && next < text.size() && text[next] == Char('\n')) ++next;
  }
  return LineCut<Char>{text.substr(start, end - start), next};
}

// The lines of one decoded file, read from the top. They are found as they are read, so a file
// costs its decoded text and nothing per line, and one decoding however many readers go through
// it.
class TextLines {
 public:
  TextLines() = default;
  // Lines that hold no line end.
  explicit TextLines(const std::vector<Text>& lines);

  // Decodes a code page 932 file.
  static TextLines FromBytes(std::string_view bytes);
  // A file already decoded.
  static TextLines FromText(Text text);

  using Line = LineCut<char16_t>;
  // The line that starts at `start` (0 or the `next` of an earlier line); nothing at the end.
  std::optional<Line> LineFrom(std::size_t start) const { return CutLine(TextView(text_), start); }
  // True when no line starts at `start`.
  bool IsEnd(std::size_t start) const { return start >= text_.size(); }

 private:
  Text text_;
};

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

  // At the line that starts at `start` (a line's `next`, or past the end), after `linesBefore`
  // lines.
  void StandAt(std::size_t start, std::size_t linesBefore);

  // True once nothing is left to read.
  bool AtEnd() const;

  // The next whole line without its line end, nothing trimmed; nothing past the end.
  std::optional<Text> ReadLine();
  // The same line as a view into the lines, valid while they live.
  std::optional<TextView> ReadLineView();

  // The next comma field (see CutField); a line end ends a field like a comma. Nothing past the
  // end.
  std::optional<Text> ReadField();
  // The same field as a view into the lines, valid while they live.
  std::optional<TextView> ReadFieldView();

  // Number of the line the reader is in or last finished (1 for the first line).
  int LineNumber() const;

 private:
  std::shared_ptr<const TextLines> lines_ = std::make_shared<const TextLines>();
  std::size_t start_ = 0;   // where the line being read starts
  std::size_t line_ = 0;    // lines finished
  std::size_t column_ = 0;  // position inside the line being read
};

// Decodes a code page 932 file and makes a reader over its lines.
LineReader ReaderOverBytes(std::string_view bytes);

}  // namespace koris
