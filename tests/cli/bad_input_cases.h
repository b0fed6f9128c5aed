#pragma once
// A bad input given to koris2nv-cli and what must come of it: exit 0 and the right files, or exit
// 1 and one message naming the file (and the section and line where the data is at fault). None
// may crash, hang, leave a temporary file behind or change the source.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "platform/codec.h"
#include "platform/file_error.h"
#include "run/messages.h"
#include "support/cli_scratch.h"

namespace koris::test {

// Stands in messages for the scratch folder's drive form, which each run has its own of.
inline const Text kRoot = u"<root>";
inline const std::string kSource = "LOGS/A.jdf";
inline const Text kSourceText = kRoot + u"\\LOGS\\A.jdf";

// A header section of 33 lines, the given bytes standing in its first line.
inline std::string Header(const std::string& firstLine = "h") {
  std::string header = "$Z 33\r\n" + firstLine + "\r\n";
  for (int i = 2; i <= 33; ++i) header += "h\r\n";
  return header;
}

// One penetration record: six lines.
inline const std::string kPenetration = "1.00\r\n1.30\r\n10\r\n10\r\n10\r\n30\r\n";

inline Text FileFault(FileOp op, TextView path) {
  return messages::FileFailure(FileError(op, Text(path), 0));
}

struct BadInput {
  std::string name;
  std::string bytes = {};  // the source file
  int exitCode = 0;
  // The one message of a run that ends with 1.
  Text message = {};
  // Output files that must exist after exit 0, with their bytes where they are known.
  std::map<std::string, std::optional<std::string>> outputs = {};
  std::vector<std::string> absent = {};  // output files a run that ends with 0 does not make
  std::pair<std::string, std::string> holds = {};  // an output file and bytes it must hold
  std::function<void(const std::filesystem::path& root)> prepare = {};
  std::string destination = "OUT";  // relative to the scratch folder
  bool asksForFolder = false;       // the folder question of --yes comes before the message
};

// The scratch folder of one bad input: the data folder with empty tables, the destination OUT.
class BadInputMachine {
 public:
  BadInputMachine() {
    std::filesystem::create_directories(scratch_ / "OUT");
    CliScratch::WriteEmptyTables(scratch_.DataFolder());
  }

  std::filesystem::path At(const std::string& relative) const { return scratch_ / relative; }

  CliResult Run(const std::string& destination) const {
    return scratch_.Run({"--yes", kSource, destination});
  }

  // What the messages name for kRoot here.
  Text Root() const { return CliScratch::DriveForm(scratch_.Root()); }

  // Temporary files anywhere in the scratch folder.
  std::vector<std::string> LeftOvers() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.Root())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".koris-tmp-") != std::string::npos || name == "XKISHITU.TMP") {
        found.push_back(entry.path().string());
      }
    }
    return found;
  }

 private:
  CliScratch scratch_;
};

inline Text WithRoot(Text text, const Text& root) {
  for (std::size_t at = text.find(kRoot); at != Text::npos; at = text.find(kRoot, at)) {
    text.replace(at, kRoot.size(), root);
    at += root.size();
  }
  return text;
}

// Runs the bad input on a fresh scratch folder and checks what came of it.
inline void ExpectHandled(const BadInput& c) {
  SCOPED_TRACE(c.name);
  namespace fs = std::filesystem;
  BadInputMachine machine;
  const fs::path source = machine.At(kSource);
  WriteBytes(source, c.bytes);
  if (c.prepare) c.prepare(machine.At(""));
  const std::string sourceBefore = fs::is_regular_file(source) ? ReadBytes(source) : "";

  const CliResult run = machine.Run(c.destination);
  EXPECT_EQ(run.exitCode, c.exitCode) << (run.timedOut ? "timed out\n" : "") << run.err;
  if (run.exitCode != c.exitCode) return;
  if (c.exitCode == 0) {
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with(Utf8(messages::kDone) + "\nCNT.TXT: ")) << run.out;
    for (const auto& [name, bytes] : c.outputs) {
      const fs::path output = machine.At("OUT") / name;
      EXPECT_TRUE(fs::is_regular_file(output)) << name;
      if (bytes && fs::is_regular_file(output)) {
        EXPECT_EQ(ReadBytes(output), *bytes) << name;
      }
    }
    if (!c.holds.first.empty()) {
      const std::string bytes = ReadBytes(machine.At("OUT") / c.holds.first);
      EXPECT_NE(bytes.find(c.holds.second), std::string::npos) << c.holds.first;
    }
    for (const std::string& name : c.absent) {
      EXPECT_FALSE(fs::exists(machine.At("OUT") / name)) << name;
    }
  } else {
    std::string expected = Utf8(WithRoot(c.message, machine.Root())) + "\n";
    if (c.asksForFolder) expected = Utf8(messages::kCreateFolder) + "\nyes (--yes)\n" + expected;
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(machine.LeftOvers(), std::vector<std::string>{});
  if (fs::is_regular_file(source)) {
    EXPECT_EQ(ReadBytes(source), sourceBefore);
  }
}

}  // namespace koris::test
