#include "run/data_file.h"

#include "run/messages.h"
#include "run/run_fault.h"

namespace koris {

DataFileText::DataFileText(const FileSystem& files, TextView path)
    : DataFileText(files.ReadText(path)) {}

DataFileText::DataFileText(Text text)
    : lines_(std::make_shared<const TextLines>(TextLines::FromText(std::move(text)))) {
  for (auto line = lines_->LineFrom(0); line; line = lines_->LineFrom(line->next)) {
    ++lineCount_;
    if (line->text.size() >= 2 && line->text[0] == u'$') {
      marks_.try_emplace(line->text[1], Mark{line->text, line->next, lineCount_});
    }
  }
}

const DataFileText::Mark* DataFileText::FirstMark(char16_t letter) const {
  const auto found = marks_.find(letter);
  return found == marks_.end() ? nullptr : &found->second;
}

DataFile::DataFile(FileSystem& files, Text path)
    : DataFile(path, std::make_shared<const DataFileText>(files, path)) {}

DataFile::DataFile(Text path, std::shared_ptr<const DataFileText> text)
    : path_(std::move(path)), text_(std::move(text)), reader_(text_->Lines()) {}

SectionCount DataFile::FindSection(char16_t letter) {
  // Every search starts at the first line, so sections may stand in any order; without the
  // marker the reader stands at the end.
  section_ = letter;
  const DataFileText::Mark* mark = text_->FirstMark(letter);
  if (mark) {
    reader_.StandAt(mark->next, mark->linesTo);
  } else {
    reader_.StandAt(TextView::npos, text_->LineCount());
  }
  SectionCount count = ReadSectionCount(mark ? mark->line : TextView(), letter);
  count.marked = mark != nullptr;
  if (!CountFitsSixteenBits(count)) {
    const int line = reader_.LineNumber();
    throw RunFault(messages::CountTooLarge(path_, letter, line), path_, letter, line);
  }
  return count;
}

TextView DataFile::ReadLine() {
  const auto line = reader_.ReadLineView();
  if (!line) ThrowShortSection();
  return *line;
}

TextView DataFile::ReadField() {
  const auto field = reader_.ReadFieldView();
  if (!field) ThrowShortSection();
  return *field;
}

void DataFile::ThrowShortSection() const {
  // The reader stands at the end: the line that was needed is the one after the last.
  const int line = reader_.LineNumber() + 1;
  throw RunFault(messages::ShortSection(path_, section_, line), path_, section_, line);
}

}  // namespace koris
