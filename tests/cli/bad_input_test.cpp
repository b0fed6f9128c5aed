// koris2nv-cli on bad input that every system can give it.
#include <iostream>

#include "cli/bad_input_cases.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::BadInput;
using test::BadInputMachine;
using test::CliResult;
using test::FileFault;
using test::Header;
using test::kPenetration;
using test::kRoot;
using test::kSource;
using test::kSourceText;
using test::ReadBytes;

std::vector<BadInput> BadInputs() {
  const std::string big(1 << 20, 'x');
  const auto tableIsAFolder = [](const fs::path& root) {
    fs::remove(root / "DATA" / "L4.TXT");
    fs::create_directories(root / "DATA" / "L4.TXT");
  };
  const auto dictionaries = [](const fs::path& root) {
    test::WriteBytes(root / "DATA" / "KISHITU.TXT", "2000,sand,    ,    ,    ,0000\r\n");
    test::WriteBytes(root / "DATA" / "XKISHITU.TXT", "2000,sand,    ,    ,    ,0000\r\n");
  };
  const auto codesExhausted = [](const fs::path& root) {
    test::WriteBytes(root / "DATA" / "KISHITU.TXT", "");
    test::WriteBytes(root / "DATA" / "XKISHITU.TXT", "3999,sand,    ,    ,    ,0000\r\n");
  };
  const auto mainDictionaryIsAFolder = [](const fs::path& root) {
    fs::create_directories(root / "DATA" / "KISHITU.TXT");
    test::WriteBytes(root / "DATA" / "XKISHITU.TXT", "");
  };
  const auto outputIsAFolder = [](const fs::path& root) {
    fs::create_directories(root / "OUT" / "X5.TXT");
  };
  // One layer of a name the dictionaries do not hold.
  const std::string layer = Header() + "$A 1\r\n1.00\r\nclay\r\nP\r\n\r\n\r\n\r\n";
  std::vector<BadInput> cases = {
      {.name = "empty file", .exitCode = 1, .message = messages::NoHeader(kSourceText)},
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
       .message = FileFault(FileOp::Open, kRoot + u"\\DATA\\L4.TXT"),
       .prepare = tableIsAFolder},
      {.name = "a destination inside a file",
       .bytes = Header(),
       .exitCode = 1,
       .message = FileFault(FileOp::MakeFolder, kRoot + u"\\LOGS\\A.jdf\\OUT"),
       .destination = "LOGS/A.jdf/OUT",
       .asksForFolder = true},
      {.name = "a destination that is a file",
       .bytes = Header(),
       .exitCode = 1,
       .message = FileFault(FileOp::Create, kRoot + u"\\LOGS\\A.jdf\\CNT.TXT"),
       .destination = kSource},
      {.name = "a destination with a letter code page 932 has no form",
       .bytes = Header(),
       .exitCode = 1,
       .message = u"[" + kRoot + u"\\OUT\u00e9]\n" + messages::kBadPath,
       .destination = "OUT\xC3\xA9"},
      {.name = "an output file that is a folder",
       .bytes = Header() + "$C 1\r\n" + kPenetration,
       .exitCode = 1,
       .message = FileFault(FileOp::Rename, kRoot + u"\\OUT\\X5.TXT"),
       .prepare = outputIsAFolder},
      {.name = "a new layer name, the dictionaries there",
       .bytes = layer,
       .outputs = {{"X1.TXT", {}}, {"X3.TXT", {}}},
       .holds = {"../DATA/KISHITU.TXT", "\r\n2001,clay,"},
       .prepare = dictionaries},
      {.name = "a new layer name, no dictionary",
       .bytes = layer,
       .exitCode = 1,
       .message = FileFault(FileOp::Open, kRoot + u"\\DATA\\XKISHITU.TXT")},
      {.name = "a new layer name, no code below 4000 left",
       .bytes = layer,
       .exitCode = 1,
       .message = messages::NoFreeSoilCode(u"clay", 3999, kRoot + u"\\DATA\\XKISHITU.TXT"),
       .prepare = codesExhausted},
      {.name = "a main dictionary that is a folder",
       .bytes = layer,
       .exitCode = 1,
       .message = FileFault(FileOp::Create, kRoot + u"\\DATA\\KISHITU.TXT"),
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
  for (const BadInput& c : cases) test::ExpectHandled(c);
  std::cout << "[ bad input ] " << cases.size() << " bad inputs tried\n";
}

// Every output file of OUT by name.
std::map<std::string, std::string> Outputs(const BadInputMachine& machine) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(machine.At("OUT"))) {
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
  // One scratch folder for all, as CNT.TXT holds the destination's folder names.
  BadInputMachine machine;
  const auto outputsOf = [&machine](const std::string& bytes) {
    fs::remove_all(machine.At("OUT"));
    fs::create_directories(machine.At("OUT"));
    test::WriteBytes(machine.At(kSource), bytes);
    const CliResult run = machine.Run("OUT");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Outputs(machine);
  };
  const std::map<std::string, std::string> expected = outputsOf(crlf);
  ASSERT_EQ(expected.size(), 5u);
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
    EXPECT_EQ(outputsOf(bytes), expected);
  }
}

}  // namespace
}  // namespace koris
