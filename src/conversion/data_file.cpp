#include "conversion/data_file.h"

#include "conversion/messages.h"
#include "conversion/run_fault.h"

namespace koris {

DataFile::DataFile(FileSystem& files, Text path)
    : path_(std::move(path)), reader_(ReaderOverBytes(files.ReadBytes(path_))) {}

DataFile::DataFile(Text path, std::shared_ptr<const TextLines> lines)
    : path_(std::move(path)), reader_(std::move(lines)) {}

SectionCount DataFile::FindSection(char16_t letter) {
  // Every search starts at the first line, so sections may stand in any order.
  reader_.Rewind();
  section_ = letter;
  const Text marker{u'$', letter};
  Text markerLine;
  while (const auto line = reader_.ReadLineView()) {
    if (line->starts_with(marker)) {
      markerLine = Text(*line);
      break;
    }
  }
  const SectionCount count = ReadSectionCount(markerLine, letter);
  if (!CountFitsSixteenBits(count)) {
    throw RunFault(messages::CountTooLarge(path_, letter, reader_.LineNumber()));
  }
  return count;
}

Text DataFile::ReadLine() {
  auto line = reader_.ReadLine();
  if (!line) ThrowShortSection();
  return std::move(*line);
}

Text DataFile::ReadField() {
  auto field = reader_.ReadField();
  if (!field) ThrowShortSection();
  return std::move(*field);
}

void DataFile::ThrowShortSection() const {
  // The reader stands at the end: the line that was needed is the one after the last.
  throw RunFault(messages::ShortSection(path_, section_, reader_.LineNumber() + 1));
}

}  // namespace koris
