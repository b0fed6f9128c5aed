#include "conversion/line_reader.h"

#include <algorithm>

#include "text/codec.h"
#include "text/fields.h"

namespace koris {
namespace {

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

// Calls addLine(start, length) for every line of text, in order.
template <typename AddLine>
void FindLines(TextView text, AddLine addLine) {
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = static_cast<std::size_t>(
        std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), IsLineEnd) -
        text.begin());
    addLine(start, end - start);
    if (end == text.size()) break;
    start = end + 1;
    if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
  }
}

}  // namespace

// Decoded in one piece, which costs far less than line by line: CR and LF are never part of a
// double-byte character and a cut-off lead byte never swallows them, so the lines are the same.
std::vector<Text> SplitLines(std::string_view bytes) {
  const Text text = DecodeCp932(bytes);
  std::vector<Text> lines;
  FindLines(text, [&](std::size_t start, std::size_t length) {
    lines.emplace_back(text, start, length);
  });
  return lines;
}

LineReader::LineReader(std::vector<Text> lines) {
  for (const Text& line : lines) {
    lines_.push_back({text_.size(), line.size()});
    text_ += line;
  }
}

void LineReader::Rewind() {
  line_ = 0;
  column_ = 0;
}

bool LineReader::AtEnd() const { return line_ >= lines_.size(); }

TextView LineReader::CurrentLine() const {
  return TextView(text_).substr(lines_[line_].start, lines_[line_].length);
}

std::optional<TextView> LineReader::ReadLineView() {
  if (AtEnd()) return std::nullopt;
  const TextView rest = CurrentLine().substr(column_);
  ++line_;
  column_ = 0;
  return rest;
}

std::optional<Text> LineReader::ReadLine() {
  const auto line = ReadLineView();
  if (!line) return std::nullopt;
  return Text(*line);
}

std::optional<Text> LineReader::ReadField() {
  if (AtEnd()) return std::nullopt;
  const TextView line = CurrentLine();
  std::size_t at = line.find_first_not_of(u' ', column_);
  if (at == TextView::npos) at = line.size();

  const bool quoted = at < line.size() && line[at] == u'"';
  Text field;
  std::size_t searchFrom = at;
  if (quoted) {
    const std::size_t close = line.find(u'"', at + 1);
    field = Text(line.substr(at + 1, close == TextView::npos ? TextView::npos : close - at - 1));
    searchFrom = close == TextView::npos ? line.size() : close + 1;
  }
  // Whatever stands between a closing quote and the next comma is dropped.
  const std::size_t comma = line.find(u',', searchFrom);
  if (!quoted) {
    field =
        TrimTrailingSpaces(line.substr(at, comma == TextView::npos ? TextView::npos : comma - at));
  }
  if (comma == TextView::npos) {
    ++line_;
    column_ = 0;
  } else {
    column_ = comma + 1;
  }
  return field;
}

int LineReader::LineNumber() const { return static_cast<int>(column_ > 0 ? line_ + 1 : line_); }

LineReader ReaderOverBytes(std::string_view bytes) {
  LineReader reader;
  reader.text_ = DecodeCp932(bytes);
  FindLines(reader.text_, [&reader](std::size_t start, std::size_t length) {
    reader.lines_.push_back({start, length});
  });
  return reader;
}

}  // namespace koris
