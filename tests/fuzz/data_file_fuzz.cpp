// The data-file reader on any bytes: line splitting, whole-line and field reading, section search
// and counts, and record reading that runs past the end of a section.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_machine.h"
#include "run/data_file.h"
#include "run/run_fault.h"
#include "run/section.h"
#include "support/split_lines.h"
#include "text/line_reader.h"

namespace koris::fuzz {
namespace {

bool HoldsLineEnd(const Text& text) { return text.find_first_of(u"\r\n") != Text::npos; }

// The lines SplitLines must find: one per line end (CR LF counts once), plus a last line
// without one.
std::size_t ExpectedLineCount(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || bytes[i] == '\r') {
      ++count;
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
  }
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') ++count;
  return count;
}

void CheckLines(std::string_view bytes, const std::vector<Text>& lines) {
  Check(lines.size() == ExpectedLineCount(bytes), "SplitLines found the wrong number of lines");
  for (const Text& line : lines) Check(!HoldsLineEnd(line), "a line holds a line end");

  LineReader reader = ReaderOverBytes(bytes);
  for (const Text& line : lines) {
    const auto read = reader.ReadLine();
    Check(read && *read == line, "ReadLine differs from SplitLines");
  }
  Check(reader.AtEnd(), "the reader is not at the end after the last line");
  Check(!reader.ReadLine() && !reader.ReadField(), "something was read past the end");
  Check(reader.LineNumber() == static_cast<int>(lines.size()), "wrong line number at the end");
}

// Fields, and lines now and then as the input's own bytes choose, until the end: every step
// must move on, and nothing read may hold a line end.
void CheckFieldReading(std::string_view bytes, const std::vector<Text>& lines) {
  std::size_t characters = 0;
  for (const Text& line : lines) characters += line.size();
  LineReader reader(lines);
  int lastLine = 0;
  std::size_t steps = 0;
  while (!reader.AtEnd()) {
    Check(++steps <= characters + lines.size() + 1, "field reading makes no progress");
    const bool wholeLine = !bytes.empty() && (bytes[steps % bytes.size()] & 0x10) != 0;
    const auto read = wholeLine ? reader.ReadLine() : reader.ReadField();
    Check(read.has_value(), "nothing read before the end");
    Check(!HoldsLineEnd(*read), "a field holds a line end");
    Check(reader.LineNumber() >= lastLine, "the line number went back");
    Check(reader.LineNumber() <= static_cast<int>(lines.size()), "line number past the last");
    lastLine = reader.LineNumber();
  }
}

void CheckCounts(const std::vector<Text>& lines) {
  for (const Text& line : lines) {
    if (line.size() < 2 || line[0] != u'$') continue;
    const SectionCount count = ReadSectionCount(line, line[1]);
    if (!CountFitsSixteenBits(count)) {
      Check(count.records == 0, "a count beyond 16 bits gives records");
      continue;
    }
    Check(count.records >= -32768 && count.records <= 32767, "records beyond 16 bits");
  }
  const SectionCount none = ReadSectionCount(u"", u'Z');
  Check(none.skipped && none.records == 0, "the empty line gives a count");
}

// Every section the stages search, and the letters the input itself uses after "$".
void CheckSections(FileSystem& files, const Text& path, const std::vector<Text>& lines) {
  Text letters = u"ZACKEGHW";
  for (const Text& line : lines) {
    if (line.size() >= 2 && line[0] == u'$' && letters.find(line[1]) == Text::npos &&
        letters.size() < 24) {
      letters += line[1];
    }
  }
  DataFile data(files, path);
  for (const char16_t letter : letters) {
    SectionCount count;
    try {
      count = data.FindSection(letter);
    } catch (const RunFault& fault) {
      Check(!fault.message.empty(), "a refused count comes without a message");
      continue;
    }
    Check(CountFitsSixteenBits(count), "FindSection let a count beyond 16 bits through");
    if (count.skipped) continue;
    // Reading past the end must stop with a fault, never read on.
    const long long needed = static_cast<long long>(lines.size()) + 2;
    try {
      for (long long i = 0; i < count.records && i < needed; ++i) {
        if (i % 3 == 2) {
          data.ReadLine();
        } else {
          data.ReadField();
        }
      }
    } catch (const RunFault& fault) {
      Check(data.AtEnd(), "a short section fault before the end");
      Check(!fault.message.empty(), "a short section fault without a message");
    }
  }
}

}  // namespace
}  // namespace koris::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace koris::fuzz;
  static FuzzMachine machine;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<koris::Text> lines = koris::test::SplitLines(bytes);
  CheckLines(bytes, lines);
  CheckFieldReading(bytes, lines);
  CheckCounts(lines);

  WriteNative(machine.DriveC() / "BORE.JDF", bytes);
  CheckSections(machine.Files(), u"C:\\BORE.JDF", lines);
  machine.Clear();
  return 0;
}
