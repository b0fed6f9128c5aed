// A whole run into a scratch folder. The input holds the data file, the lookup tables and both
// dictionaries, in that order (see input_parts.h); the host answers Yes to every question.
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "conversion/conversion_run.h"
#include "fuzz/fuzz_machine.h"
#include "fuzz/input_parts.h"
#include "run/messages.h"
#include "text/line_reader.h"

namespace koris::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 10> kFiles = {
    "LOGS/BORE.JDF", "DATA/L1.TXT",   "DATA/L2.TXT",  "DATA/L4.TXT",      "DATA/L8.TXT",
    "DATA/L10.TXT",  "DATA/L100.TXT", "DATA/L23.txt", "DATA/KISHITU.TXT", "DATA/XKISHITU.TXT"};
constexpr std::size_t kMain = 8;
constexpr std::size_t kExtension = 9;

class YesHost : public RunHost {
 public:
  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>&) override {
    if (text == messages::kCreateFolder) {
      Check(kind == BoxKind::YesNoQuestion && messages.empty() && questions == 0,
            "the folder question is not the first and only question");
      ++questions;
      return BoxAnswer::Yes;
    }
    Check(!text.empty(), "an empty message box");
    messages.emplace_back(text);
    return BoxAnswer::Ok;
  }
  Text SourceText() override { return u"C:\\LOGS\\BORE.JDF"; }
  Text DestinationText() override { return u"C:\\OUT"; }
  void SetStatus(TextView text) override { status = Text(text); }
  void SetBusyPointer(bool busy) override { pointers.push_back(busy); }
  void ProcessPendingEvents() override {}
  void FocusDestination() override {}

  int questions = 0;
  std::vector<Text> messages;
  Text status;
  std::vector<bool> pointers;
};

void CheckOutcome(RunOutcome outcome, const YesHost& host) {
  Check(host.pointers.empty() || host.pointers == std::vector<bool>{true, false},
        "the busy pointer is not set once and restored");
  switch (outcome) {
    case RunOutcome::Completed:
      Check(host.messages.empty() && host.status == messages::kDone, "a completed run spoke up");
      break;
    case RunOutcome::CompletedWithProblems:
      Check(host.messages.size() == 1 && host.status == messages::kDoneWithProblems,
            "problems are not one message");
      break;
    case RunOutcome::EndedEarly:
      Check(host.messages.size() == 1 && host.status.empty(), "a fault is not one message");
      break;
  }
}

// Byte lines as the data-file reader splits them, each without its line end.
std::vector<std::string> ByteLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

Text FirstField(const std::string& line) {
  return ReaderOverBytes(line).ReadField().value_or(Text());
}

// The main dictionary only grows at its end; the extension gains lines between its old ones; and
// every code the main dictionary gained stands in the extension too.
void CheckDictionaries(const std::vector<std::string_view>& parts, const fs::path& driveC) {
  const std::vector<std::string> mainBefore =
      ByteLines(parts.size() > kMain ? parts[kMain] : std::string_view());
  const std::vector<std::string> mainAfter = ByteLines(ReadBytes(driveC / kFiles[kMain]));
  Check(mainAfter.size() >= mainBefore.size() &&
            std::equal(mainBefore.begin(), mainBefore.end(), mainAfter.begin()),
        "the main dictionary lost or changed a line");

  const std::vector<std::string> extensionAfter = ByteLines(ReadBytes(driveC / kFiles[kExtension]));
  if (parts.size() > kExtension) {
    // Every old line comes back byte for byte, undecodable bytes included, whether the file was
    // rewritten or not.
    const std::vector<std::string> before = ByteLines(parts[kExtension]);
    std::size_t kept = 0;
    for (const std::string& line : extensionAfter) {
      if (kept < before.size() && line == before[kept]) {
        ++kept;
      }
    }
    Check(kept == before.size(), "the extension dictionary lost or changed a line");
  }

  // A code counts when it starts a line, or a record as the dictionary reads them: six fields to a
  // record, whatever the lines. A line of more than six fields shifts the records after it, as the
  // dictionary's reading always has, so a registration written below it is found by its line.
  std::set<Text> extensionCodes;
  for (const std::string& line : extensionAfter) extensionCodes.insert(FirstField(line));
  LineReader extension = ReaderOverBytes(ReadBytes(driveC / kFiles[kExtension]));
  while (!extension.AtEnd()) {
    extensionCodes.insert(extension.ReadField().value_or(Text()));
    for (int field = 1; field < 6; ++field) extension.ReadField();
  }
  for (std::size_t i = mainBefore.size(); i < mainAfter.size(); ++i) {
    Check(extensionCodes.contains(FirstField(mainAfter[i])),
          "a code added to the main dictionary is missing from the extension");
  }
}

// Every file left is whole: no temporary file, and each output is lines ended by CR LF.
void CheckLeftFiles(const fs::path& driveC, const fs::path& programFolder) {
  for (const fs::path& folder : {driveC, programFolder}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      Check(name.find("koris-tmp") == std::string::npos && name != "XKISHITU.TMP",
            "a temporary file was left behind");
    }
  }
  const fs::path out = driveC / "OUT";
  if (!fs::is_directory(out)) return;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string bytes = ReadBytes(entry.path());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        Check(i + 1 < bytes.size() && bytes[i + 1] == '\n', "an output CR without LF");
        ++i;
      } else {
        Check(bytes[i] != '\n', "an output LF without CR");
      }
    }
    Check(bytes.empty() || bytes.ends_with("\r\n"), "an output file without its last line end");
  }
}

}  // namespace
}  // namespace koris::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace koris::fuzz;
  static FuzzMachine machine;
  const std::vector<std::string_view> parts =
      SplitParts(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::size_t i = 0; i < parts.size() && i < kFiles.size(); ++i) {
    WriteNative(machine.DriveC() / kFiles[i], parts[i]);
  }
  fs::create_directories(machine.DriveC() / "DATA");

  koris::Session session(machine.Files(), machine.ProgramFolder(), u"C:\\DATA\\");
  YesHost host;
  CheckOutcome(koris::ConversionRun(session, host).outcome, host);
  CheckDictionaries(parts, machine.DriveC());
  CheckLeftFiles(machine.DriveC(), machine.ProgramFolder());
  machine.Clear();
  return 0;
}
