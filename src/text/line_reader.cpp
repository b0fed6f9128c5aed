#include "text/line_reader.h"

#include "platform/codec.h"
#include "text/fields.h"

namespace koris {
TextLines::TextLines(const std::vector<Text>& lines) {
  for (const Text& line : lines) {
    text_ += line;
    text_ += u'\n';
  }
}

TextLines TextLines::FromBytes(std::string_view bytes) { return FromText(DecodeCp932(bytes)); }

TextLines TextLines::FromText(Text text) {
  TextLines lines;
  lines.text_ = std::move(text);
  return lines;
}

FieldCut CutField(TextView line, std::size_t column) {
  std::size_t at = line.find_first_not_of(u' ', column);
  if (at == TextView::npos) at = line.size();

  const bool quoted = at < line.size() && line[at] == u'"';
  TextView field;
  std::size_t searchFrom = at;
  if (quoted) {
    const std::size_t close = line.find(u'"', at + 1);
    field = line.substr(at + 1, close == TextView::npos ? TextView::npos : close - at - 1);
    searchFrom = close == TextView::npos ? line.size() : close + 1;
  }
  const std::size_t comma = line.find(u',', searchFrom);
  if (!quoted) {
    field = WithoutTrailingSpaces(
        line.substr(at, comma == TextView::npos ? TextView::npos : comma - at));
  }
  if (comma == TextView::npos) return {field, std::nullopt};
  return {field, comma + 1};
}

std::vector<TextView> LineFieldViews(TextView line) {
  std::vector<TextView> fields;
  std::optional<std::size_t> column = 0;
  while (column) {
    const FieldCut cut = CutField(line, *column);
    fields.push_back(cut.field);
    column = cut.next;
  }
  return fields;
}

LineReader::LineReader(const std::vector<Text>& lines)
    : lines_(std::make_shared<const TextLines>(lines)) {}

LineReader::LineReader(std::shared_ptr<const TextLines> lines) : lines_(std::move(lines)) {}

void LineReader::StandAt(std::size_t start, std::size_t linesBefore) {
  start_ = start;
  line_ = linesBefore;
  column_ = 0;
}

bool LineReader::AtEnd() const { return lines_->IsEnd(start_); }

std::optional<TextView> LineReader::ReadLineView() {
  const auto line = lines_->LineFrom(start_);
  if (!line) return std::nullopt;
  const TextView rest = line->text.substr(column_);
  start_ = line->next;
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
  const auto field = ReadFieldView();
  if (!field) return std::nullopt;
  return Text(*field);
}

std::optional<TextView> LineReader::ReadFieldView() {
  const auto line = lines_->LineFrom(start_);
  if (!line) return std::nullopt;
  const FieldCut cut = CutField(line->text, column_);
  if (cut.next) {
    column_ = *cut.next;
  } else {
    start_ = line->next;
    ++line_;
    column_ = 0;
  }
  return cut.field;
}

int LineReader::LineNumber() const { return static_cast<int>(column_ > 0 ? line_ + 1 : line_); }

LineReader ReaderOverBytes(std::string_view bytes) {
  return LineReader(std::make_shared<const TextLines>(TextLines::FromBytes(bytes)));
}

}  // namespace koris
