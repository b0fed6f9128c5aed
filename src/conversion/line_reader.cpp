#include "conversion/line_reader.h"

#include "text/codec.h"
#include "text/fields.h"

namespace koris {

std::vector<Text> SplitLines(std::string_view bytes) {
  // Decoded in one piece, which costs far less than line by line: CR and LF are never part of a
  // double-byte character and a cut-off lead byte never swallows them, so the lines are the same.
  const Text text = DecodeCp932(bytes);
  std::vector<Text> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == Text::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
  }
  return lines;
}

LineReader::LineReader(std::vector<Text> lines) : lines_(std::move(lines)) {}

void LineReader::Rewind() {
  line_ = 0;
  column_ = 0;
}

bool LineReader::AtEnd() const { return line_ >= lines_.size(); }

std::optional<Text> LineReader::ReadLine() {
  if (AtEnd()) return std::nullopt;
  Text rest = lines_[line_].substr(column_);
  ++line_;
  column_ = 0;
  return rest;
}

std::optional<Text> LineReader::ReadField() {
  if (AtEnd()) return std::nullopt;
  const Text& line = lines_[line_];
  std::size_t at = line.find_first_not_of(u' ', column_);
  if (at == Text::npos) at = line.size();

  const bool quoted = at < line.size() && line[at] == u'"';
  Text field;
  std::size_t searchFrom = at;
  if (quoted) {
    const std::size_t close = line.find(u'"', at + 1);
    field = line.substr(at + 1, close == Text::npos ? Text::npos : close - at - 1);
    searchFrom = close == Text::npos ? line.size() : close + 1;
  }
  // Whatever stands between a closing quote and the next comma is dropped.
  const std::size_t comma = line.find(u',', searchFrom);
  if (!quoted) {
    field = TrimTrailingSpaces(
        TextView(line).substr(at, comma == Text::npos ? Text::npos : comma - at));
  }
  if (comma == Text::npos) {
    ++line_;
    column_ = 0;
  } else {
    column_ = comma + 1;
  }
  return field;
}

int LineReader::LineNumber() const { return static_cast<int>(column_ > 0 ? line_ + 1 : line_); }

LineReader ReaderOverBytes(std::string_view bytes) { return LineReader(SplitLines(bytes)); }

}  // namespace koris
