// koris2nv-cli on bad input: each case ends with exit 0 and the right files, or exit 1 and one
// message naming the file (and the section and line where the data is at fault). None may crash,
// hang or leave a temporary file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include "platform/codec.h"
#include "run/messages.h"
#include "support/cli_process.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::ReadBytes;

const std::string kSource = "C:\\LOGS\\A.jdf";
const Text kSourceText = u"C:\\LOGS\\A.jdf";

// A header section of 33 lines, the given bytes standing in its first line.
std::string Header(const std::string& firstLine = "h") {
  std::string header = "$Z 33\r\n" + firstLine + "\r\n";
  for (int i = 2; i <= 33; ++i) header += "h\r\n";
  return header;
}

// One penetration record: six lines.
const std::string kPenetration = "1.00\r\n1.30\r\n10\r\n10\r\n10\r\n30\r\n";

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
  std::function<void(const fs::path& driveC)> prepare = {};
  std::string destination = "C:\\OUT";
  bool asksForFolder = false;  // the folder question of --yes comes before the message
};

// A scratch machine as the other command line tests have it: drive C:, the data folder with
// empty tables, the destination C:\OUT.
class CliMachine {
 public:
  CliMachine() {
    test::WriteCliSettings(scratch_ / "config", DriveC());
    fs::create_directories(DriveC() / "OUT");
    for (const char* table :
         {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT", "L23.txt"}) {
      test::WriteBytes(DriveC() / "DATA" / table, "");
    }
  }

  fs::path DriveC() const { return scratch_ / "c"; }

  CliResult Run(const std::string& source, const std::string& destination) const {
    return cli_.Run({"--yes", source, destination});
  }

  // Temporary files anywhere on drive C:.
  std::vector<std::string> LeftOvers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(DriveC())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".koris-tmp-") != std::string::npos || name == "XKISHITU.TMP") {
        found.push_back(entry.path().string());
      }
    }
    return found;
  }

 private:
  test::ScratchFolder scratch_;
  test::CliProgram cli_{
      scratch_ / "prog", scratch_.Root(), {{"XDG_CONFIG_HOME", (scratch_ / "config").string()}}};
};

Text FileFault(FileOp op, TextView path) {
  return messages::FileFailure(FileError(op, Text(path), 0));
}

std::vector<BadInput> BadInputs() {
  const std::string big(1 << 20, 'x');
  const auto sourceIsAFolder = [](const fs::path& c) {
    fs::remove(c / "LOGS" / "A.jdf");
    fs::create_directories(c / "LOGS" / "A.jdf");
  };
  const auto sourceIsAPipe = [](const fs::path& c) {
    fs::remove(c / "LOGS" / "A.jdf");
    ASSERT_EQ(mkfifo((c / "LOGS" / "A.jdf").c_str(), 0666), 0);
  };
  const auto sourceIsADevice = [](const fs::path& c) {
    fs::remove(c / "LOGS" / "A.jdf");
    fs::create_symlink("/dev/zero", c / "LOGS" / "A.jdf");
  };
  const auto tableIsAPipe = [](const fs::path& c) {
    fs::remove(c / "DATA" / "L8.TXT");
    ASSERT_EQ(mkfifo((c / "DATA" / "L8.TXT").c_str(), 0666), 0);
  };
  const auto tableIsAFolder = [](const fs::path& c) {
    fs::remove(c / "DATA" / "L4.TXT");
    fs::create_directories(c / "DATA" / "L4.TXT");
  };
  const auto dictionaries = [](const fs::path& c) {
    test::WriteBytes(c / "DATA" / "KISHITU.TXT", "2000,sand,    ,    ,    ,0000\r\n");
    test::WriteBytes(c / "DATA" / "XKISHITU.TXT", "2000,sand,    ,    ,    ,0000\r\n");
  };
  const auto codesExhausted = [](const fs::path& c) {
    test::WriteBytes(c / "DATA" / "KISHITU.TXT", "");
    test::WriteBytes(c / "DATA" / "XKISHITU.TXT", "3999,sand,    ,    ,    ,0000\r\n");
  };
  const auto mainDictionaryIsAFolder = [](const fs::path& c) {
    fs::create_directories(c / "DATA" / "KISHITU.TXT");
    test::WriteBytes(c / "DATA" / "XKISHITU.TXT", "");
  };
  const auto outputIsAFolder = [](const fs::path& c) {
    fs::create_directories(c / "OUT" / "X5.TXT");
  };
  // One layer of a name the dictionaries do not hold.
  const std::string layer = Header() + "$A 1\r\n1.00\r\nclay\r\nP\r\n\r\n\r\n\r\n";
  std::vector<BadInput> cases = {
      {.name = "empty file", .exitCode = 1, .message = messages::NoHeader(kSourceText)},
      {.name = "a folder as the source",
       .exitCode = 1,
       .message = messages::kNoSource,
       .prepare = sourceIsAFolder},
      {.name = "a named pipe as the source",
       .exitCode = 1,
       .message = FileFault(FileOp::Open, kSourceText),
       .prepare = sourceIsAPipe},
      {.name = "a device as the source",
       .exitCode = 1,
       .message = FileFault(FileOp::Open, kSourceText),
       .prepare = sourceIsADevice},
      {.name = "a table that is a named pipe",
       .bytes = Header(),
       .exitCode = 1,
       .message = FileFault(FileOp::Open, u"C:\\DATA\\L8.TXT"),
       .prepare = tableIsAPipe},
      {.name = "UTF-8 text",
       .bytes = Header("現場名テスト") + "$C 1\r\n" + kPenetration,
       .outputs = {{"CNT.TXT", {}}, {"Titl01.txt", {}}, {"X5.TXT", {}}}},
      {.name = "UTF-8 byte order mark before the header",
       .bytes = "\xEF\xBB\xBF" + Header(),
       .exitCode = 1,
       .message = messages::NoHeader(kSourceText)},
      {.name = "NUL bytes",
       .bytes = Header(std::string("a\0b", 3)) + "$G 1\r\n1.00\r\n" + std::string("\0\r\n", 3),
       .outputs = {{"CNT.TXT", {}}, {"X7.TXT", {}}},
       .holds = {"X7.TXT", std::string(",\0,", 3)}},
      {.name = "a NUL byte after a count",
       .bytes = Header() + std::string("$C 1\0\r\n", 7) + kPenetration,
       .outputs = {{"CNT.TXT", {}}},
       .absent = {"X5.TXT"}},
      {.name = "a 1 MB line",
       .bytes = Header(big) + "$G 1\r\n1.00\r\n" + big + "\r\n",
       .outputs = {{"Titl01.txt", {}}, {"X7.TXT", {}}},
       .holds = {"X7.TXT", "," + big + ","}},
      {.name = "a 1 MB file of one line",
       .bytes = big,
       .exitCode = 1,
       .message = messages::NoHeader(kSourceText)},
      {.name = "count 1e9",
       .bytes = Header() + "$C 1e9\r\n",
       .exitCode = 1,
       .message = messages::CountTooLarge(kSourceText, u'C', 35)},
      {.name = "count 1e40",
       .bytes = Header() + "$A 1e40\r\n",
       .exitCode = 1,
       .message = messages::CountTooLarge(kSourceText, u'A', 35)},
      {.name = "count 1e9 in the header",
       .bytes = "$Z 1e9\r\n",
       .exitCode = 1,
       .message = messages::CountTooLarge(kSourceText, u'Z', 1)},
      {.name = "count -5",
       .bytes = Header() + "$C -5\r\n$K -5\r\n",
       .outputs = {{"CNT.TXT", {}}, {"X5.TXT", ""}, {"X12.TXT", ""}}},
      {.name = "count 12abc",
       .bytes = Header() + "$C 12abc\r\n" + kPenetration,
       .outputs = {{"CNT.TXT", {}}},
       .absent = {"X5.TXT"}},
      {.name = "a marker on the last line without a line end",
       .bytes = Header() + "$C 1",
       .exitCode = 1,
       .message = messages::ShortSection(kSourceText, u'C', 36)},
      {.name = "a marker on the last line with a line end",
       .bytes = Header() + "$E 2\r\n",
       .exitCode = 1,
       .message = messages::ShortSection(kSourceText, u'E', 36)},
      {.name = "the header marker on the last line",
       .bytes = "$Z 33",
       .exitCode = 1,
       .message = messages::ShortSection(kSourceText, u'Z', 2)},
      {.name = "a marker without a count on the last line",
       .bytes = Header() + "$K",
       .outputs = {{"CNT.TXT", {}}}},
      {.name = "a table that is a folder",
       .bytes = Header(),
       .exitCode = 1,
       .message = FileFault(FileOp::Open, u"C:\\DATA\\L4.TXT"),
       .prepare = tableIsAFolder},
      {.name = "a destination inside a file",
       .bytes = Header(),
       .exitCode = 1,
       .message = FileFault(FileOp::MakeFolder, u"C:\\LOGS\\A.jdf\\OUT"),
       .destination = "C:\\LOGS\\A.jdf\\OUT",
       .asksForFolder = true},
      {.name = "a destination that is a file",
       .bytes = Header(),
       .exitCode = 1,
       .message = FileFault(FileOp::Create, u"C:\\LOGS\\A.jdf\\CNT.TXT"),
       .destination = kSource},
      {.name = "an output file that is a folder",
       .bytes = Header() + "$C 1\r\n" + kPenetration,
       .exitCode = 1,
       .message = FileFault(FileOp::Rename, u"C:\\OUT\\X5.TXT"),
       .prepare = outputIsAFolder},
      {.name = "a new layer name, the dictionaries there",
       .bytes = layer,
       .outputs = {{"X1.TXT", {}}, {"X3.TXT", {}}},
       .holds = {"../DATA/KISHITU.TXT", "\r\n2001,clay,"},
       .prepare = dictionaries},
      {.name = "a new layer name, no dictionary",
       .bytes = layer,
       .exitCode = 1,
       .message = FileFault(FileOp::Open, u"C:\\DATA\\XKISHITU.TXT")},
      {.name = "a new layer name, no code below 4000 left",
       .bytes = layer,
       .exitCode = 1,
       .message = messages::NoFreeSoilCode(u"clay", 3999, u"C:\\DATA\\XKISHITU.TXT"),
       .prepare = codesExhausted},
      {.name = "a main dictionary that is a folder",
       .bytes = layer,
       .exitCode = 1,
       .message = FileFault(FileOp::Create, u"C:\\DATA\\KISHITU.TXT"),
       .prepare = mainDictionaryIsAFolder},
  };
  // A lone lead byte and bytes that begin no character, in a record line and in a marker line.
  for (const std::string stray : {"\x82", "\x80", "\xA0", "\xFD", "\xFE", "\xFF"}) {
    const std::string code = std::to_string(static_cast<unsigned char>(stray[0]));
    cases.push_back({.name = "byte " + code + " at the end of a line",
                     .bytes = Header("a" + stray) + "$G 1\r\n1.00\r\nb" + stray + "\r\n",
                     .outputs = {{"CNT.TXT", {}}, {"X7.TXT", {}}},
                     // Each byte that is no character becomes the substitute 0x1A.
                     .holds = {"X7.TXT", ",b\x1A,"}});
    cases.push_back({.name = "byte " + code + " in a marker line",
                     .bytes = Header() + "$C" + stray + "1\r\n" + stray + "\r\n" + kPenetration,
                     .outputs = {{"CNT.TXT", {}}}});
  }
  return cases;
}

TEST(BadInputTest, EveryBadInputEndsWithExitZeroOrOneMessageAndNoHalfWrittenFile) {
  const std::vector<BadInput> cases = BadInputs();
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    CliMachine machine;
    test::WriteBytes(machine.DriveC() / "LOGS" / "A.jdf", c.bytes);
    if (c.prepare) c.prepare(machine.DriveC());
    const std::string sourceBefore = fs::is_regular_file(machine.DriveC() / "LOGS" / "A.jdf")
                                         ? ReadBytes(machine.DriveC() / "LOGS" / "A.jdf")
                                         : "";

    const CliResult run = machine.Run(kSource, c.destination);
    EXPECT_EQ(run.exitCode, c.exitCode) << (run.timedOut ? "timed out\n" : "") << run.err;
    if (run.exitCode != c.exitCode) continue;
    if (c.exitCode == 0) {
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(run.out.starts_with(test::Utf8(messages::kDone) + "\nCNT.TXT: ")) << run.out;
      for (const auto& [name, bytes] : c.outputs) {
        const fs::path output = machine.DriveC() / "OUT" / name;
        EXPECT_TRUE(fs::is_regular_file(output)) << name;
        if (bytes && fs::is_regular_file(output)) {
          EXPECT_EQ(ReadBytes(output), *bytes) << name;
        }
      }
      if (!c.holds.first.empty()) {
        const std::string bytes = ReadBytes(machine.DriveC() / "OUT" / c.holds.first);
        EXPECT_NE(bytes.find(c.holds.second), std::string::npos) << c.holds.first;
      }
      for (const std::string& name : c.absent) {
        EXPECT_FALSE(fs::exists(machine.DriveC() / "OUT" / name)) << name;
      }
    } else {
      std::string expected = test::Utf8(c.message) + "\n";
      if (c.asksForFolder) {
        expected = test::Utf8(messages::kCreateFolder) + "\nyes (--yes)\n" + expected;
      }
      EXPECT_EQ(run.err, expected);
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(machine.LeftOvers(), std::vector<std::string>{});
    if (fs::is_regular_file(machine.DriveC() / "LOGS" / "A.jdf")) {
      EXPECT_EQ(ReadBytes(machine.DriveC() / "LOGS" / "A.jdf"), sourceBefore);
    }
  }
  std::cout << "[ bad input ] " << cases.size() << " bad inputs tried\n";
}

// Every output file of C:\OUT by name.
std::map<std::string, std::string> Outputs(const CliMachine& machine) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(machine.DriveC() / "OUT")) {
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  }
  return files;
}

TEST(BadInputTest, EveryLineEndGivesTheSameFiles) {
  const std::string crlf =
      Header() + "$C 1\r\n" + kPenetration + "$G 2\r\n1.00\r\na\r\n2.00\r\nb\r\n";
  const auto withEnd = [&crlf](const std::string& end) {
    std::string bytes;
    for (std::size_t at = 0; at < crlf.size(); ++at) {
      if (crlf.compare(at, 2, "\r\n") == 0) {
        bytes += end;
        ++at;
      } else {
        bytes += crlf[at];
      }
    }
    return bytes;
  };
  std::map<std::string, std::string> expected;
  {
    CliMachine machine;
    test::WriteBytes(machine.DriveC() / "LOGS" / "A.jdf", crlf);
    const CliResult run = machine.Run(kSource, "C:\\OUT");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expected = Outputs(machine);
    ASSERT_EQ(expected.size(), 5u);
  }
  std::string mixed = withEnd("\n");
  for (std::size_t at = mixed.find('\n'), n = 0; at != std::string::npos;
       at = mixed.find('\n', at + 1), ++n) {
    if (n % 3 == 1) mixed[at] = '\r';
  }
  const std::vector<std::pair<std::string, std::string>> variants = {
      {"LF", withEnd("\n")},
      {"CR", withEnd("\r")},
      {"CR and LF mixed", mixed},
      {"no line end after the last line", crlf.substr(0, crlf.size() - 2)},
  };
  for (const auto& [name, bytes] : variants) {
    SCOPED_TRACE(name);
    CliMachine machine;
    test::WriteBytes(machine.DriveC() / "LOGS" / "A.jdf", bytes);
    const CliResult run = machine.Run(kSource, "C:\\OUT");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Outputs(machine), expected);
  }
}

}  // namespace
}  // namespace koris
