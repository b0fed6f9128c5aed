// The indexed dictionary against the straightforward procedure it replaces, which reads the files
// afresh for every layer and writes every registration at once: on generated dictionaries and
// names both give the same codes and leave the same bytes in both files.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "layers/soil_codes.h"
#include "layers/soil_dictionary.h"
#include "platform/codec.h"
#include "run/run_fault.h"
#include "support/machine.h"
#include "support/split_lines.h"
#include "text/fields.h"
#include "text/format.h"
#include "text/line_reader.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;
using test::WriteBytes;

// A new name finds no code below 4000: the run writes none of its registrations.
struct NoFreeCode {};

// The procedure as it stood before the index, fault for an unwritable field included.
class ScanningDictionary {
 public:
  explicit ScanningDictionary(fs::path folder)
      : main_(folder / "KISHITU.TXT"), extension_(folder / "XKISHITU.TXT") {}

  Text ResolveSoilCode(TextView name, TextView tag) const {
    if (name.empty()) return u"0000";
    if (const auto found = SearchBands(main_, name)) return (*found)[0];
    const std::optional<SoilRecord> found = SearchBands(extension_, name);
    const SoilRecord record = found ? *found : RegisterSoilName(name, tag);
    std::string bytes = ReadBytes(main_);
    const bool ended = bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r';
    WriteBytes(main_, bytes + (ended ? "" : "\r\n") + EncodeCp932(Line(record)) + "\r\n");
    return record[0];
  }

 private:
  static std::optional<SoilRecord> SearchBands(const fs::path& file, TextView name) {
    // Six fields at a time, across line ends; the last record takes empty fields.
    LineReader reader = ReaderOverBytes(ReadBytes(file));
    std::vector<SoilRecord> records;
    while (!reader.AtEnd()) {
      SoilRecord record;
      for (Text& field : record) field = reader.ReadField().value_or(Text());
      records.push_back(std::move(record));
    }
    for (const auto& [lower, upper] :
         {std::pair<float, float>{4999, 5500}, {999, 4000}, {0, 1000}}) {
      std::size_t bestLength = 0;
      SoilRecord best;
      for (const SoilRecord& record : records) {
        const float value = NumOrZero(record[0]);
        if (!(lower < value && value < upper)) continue;
        if (record[1] == name) {
          if (name.size() > bestLength) {
            bestLength = name.size();
            best = record;
          }
          continue;
        }
        const Text cut = record[1].substr(0, record[1].find(u'（'));
        if (cut.size() > bestLength && name.find(cut) != TextView::npos) {
          bestLength = cut.size();
          best = record;
          best[1] = cut;
        }
      }
      if (bestLength > 0 && bestLength == name.size()) return best;
    }
    return std::nullopt;
  }

  static Text Line(const SoilRecord& record) {
    const std::optional<Text> line = FormatSoilRecord(record);
    if (!line) throw RunFault(u"unwritable");
    return *line;
  }

  SoilRecord RegisterSoilName(TextView name, TextView tag) const {
    std::string bytes;
    double last = 0;
    std::optional<SoilRecord> added;
    const auto add = [&] {
      const std::int64_t allotted = static_cast<std::int64_t>(std::max(last, 1999.0)) + 1;
      if (allotted >= 4000) throw NoFreeCode();
      const Text code = RightAlign(NumberText(allotted).substr(1), 4, u'0');
      added = SoilRecord{code, Text(name), Text(tag), Text(tag), u"    ", u"0000"};
      bytes += EncodeCp932(Line(*added)) + "\r\n";
    };
    // Every old line is copied as the bytes it was, whether they decode or not.
    const std::string old = ReadBytes(extension_);
    for (std::size_t start = 0; start < old.size();) {
      const std::size_t end = std::min(old.find_first_of("\r\n", start), old.size());
      const std::string line = old.substr(start, end - start);
      start = end + (old.compare(end, 2, "\r\n") == 0 ? 2 : 1);
      const float value = NumOrZero(DecodeCp932(line).substr(0, 4));
      if (value < 4000) {
        last = RoundHalfEven(value);
      } else if (!added) {
        add();
      }
      bytes += line + "\r\n";
    }
    if (!added) add();
    WriteBytes(extension_, bytes);
    return *added;
  }

  fs::path main_;
  fs::path extension_;
};

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  Text Name() {
    static const std::vector<Text> kParts = {u"砂", u"礫", u"土", u"（", u"）", u" ", u","};
    if (Chance(0.006)) return u"\"砂";
    Text name;
    // Mostly short, so equal names in one band are common.
    for (int i = Chance(0.3) ? 3 : Pick(1, 2); i > 0; --i) name += kParts[Index(kParts.size())];
    return name;
  }

  Text Tag() {
    static const std::vector<Text> kTags = {u"", u"    ", u"t", u"a,b", u"x y"};
    if (Chance(0.004)) return u"q\",r";
    return kTags[Index(kTags.size())];
  }

  std::string Dictionary(int mostLines) {
    static const std::vector<Text> kCodes = {u"1999", u"2000", u"2001", u"3998", u"3999", u"4000",
                                             u"4001", u"5000", u"5499", u"5500", u"0999", u"1000",
                                             u"0",    u"-5",   u"abc",  u"",     u" 25",  u"4e3"};
    // Mostly whole records; a line of other than six fields shifts the records after it.
    static const std::vector<Text> kWhole = {u",t,t,    ,0000", u",\"x,y\",z,    ,0"};
    static const std::vector<Text> kOdd = {u",t", u",a,b,c,d,e,f", u""};
    static const std::vector<std::string> kEnds = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
    std::string bytes;
    // Often everything stands after the insertion point, where new lines go in front.
    if (Chance(0.3)) bytes += "4500,x,x,x,    ,0000\r\n";
    Text name = Name();
    for (int i = Pick(0, mostLines); i > 0; --i) {
      if (Chance(0.05)) {
        // Bytes that are no code page 932 character: a lone lead byte and undefined bytes.
        bytes += kCodes[Index(kCodes.size())] == u"2000" ? "2000,\x81" : "1999,\xFD\x80,t";
        bytes += kEnds[Index(kEnds.size())];
        continue;
      }
      const std::vector<Text>& rests = Chance(0.15) ? kOdd : kWhole;
      const Text line =
          Chance(0.05) ? Text()
                       : kCodes[Index(kCodes.size())] + u"," + name + rests[Index(rests.size())];
      used_.push_back(name);
      // A name often comes again, so one band holds it twice.
      if (Chance(0.6)) name = Name();
      bytes += EncodeCp932(line) + kEnds[Index(kEnds.size())];
    }
    if (!bytes.empty() && Chance(0.3)) bytes.erase(bytes.find_last_not_of("\r\n") + 1);
    return bytes;
  }

  // Half the layer names are names of the latest dictionary lines.
  Text LayerName() {
    if (used_.empty() || Chance(0.5)) return Name();
    return used_[used_.size() - 1 - Index(std::min<std::size_t>(used_.size(), 30))];
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::size_t Index(std::size_t size) {
    return static_cast<std::size_t>(Pick(0, static_cast<int>(size) - 1));
  }

 private:
  std::mt19937 random_;
  std::vector<Text> used_;
};

struct RunResult {
  std::vector<Text> codes;
  bool fault = false;
};

RunResult RunScanning(const fs::path& folder, const std::vector<NameEntry>& names) {
  const ScanningDictionary dictionary(folder);
  const std::string main = ReadBytes(folder / "KISHITU.TXT");
  const std::string extension = ReadBytes(folder / "XKISHITU.TXT");
  RunResult result;
  try {
    for (const NameEntry& entry : names) {
      result.codes.push_back(dictionary.ResolveSoilCode(entry.name, entry.tag));
    }
  } catch (const RunFault&) {
    result.fault = true;
  } catch (const NoFreeCode&) {
    WriteBytes(folder / "KISHITU.TXT", main);
    WriteBytes(folder / "XKISHITU.TXT", extension);
    result.fault = true;
  }
  return result;
}

RunResult RunIndexed(TestMachine& machine, const std::vector<NameEntry>& names) {
  RunContext ctx = machine.Context();
  RunResult result;
  try {
    result.codes = ResolveSoilCodes(ctx, names);
  } catch (const RunFault&) {
    result.fault = true;
  }
  return result;
}

std::string Shown(std::string_view bytes) {
  std::string shown = Utf8(DecodeCp932(bytes));
  for (std::size_t at = 0; (at = shown.find('\r', at)) != std::string::npos;) {
    shown.replace(at, 1, "<CR>");
  }
  return shown;
}

TEST(SoilDictionaryEquivalenceTest, IndexedAndScanningGiveTheSameCodesAndBytes) {
  Generator generate(20261212);
  TestMachine scanning;
  TestMachine indexed;
  int faults = 0;
  int registrations = 0;
  for (int round = 0; round < 60; ++round) {
    // A small main dictionary sends more names on to the extension dictionary.
    const std::string main = generate.Dictionary(generate.Chance(0.5) ? 3 : 14);
    const std::string extension = generate.Dictionary(20);
    for (TestMachine* machine : {&scanning, &indexed}) {
      WriteBytes(machine->dataFolder / "KISHITU.TXT", main);
      WriteBytes(machine->dataFolder / "XKISHITU.TXT", extension);
    }
    std::string trace = "main:\n" + Shown(main) + "\nextension:\n" + Shown(extension) + "\n";
    // Two runs on the same files, so the second reads what the first wrote.
    for (int run = 0; run < 2; ++run) {
      std::vector<NameEntry> names;
      for (int i = generate.Pick(1, 20); i > 0; --i) {
        names.push_back({generate.LayerName(), u"1.00", generate.Tag()});
        trace += "[" + Utf8(names.back().name) + "|" + Utf8(names.back().tag) + "]";
      }
      trace += "\n";
      const RunResult expected = RunScanning(scanning.dataFolder, names);
      const RunResult actual = RunIndexed(indexed, names);
      SCOPED_TRACE(trace);
      ASSERT_EQ(actual.fault, expected.fault);
      if (!actual.fault) {
        ASSERT_EQ(actual.codes, expected.codes);
      }
      for (const char* file : {"KISHITU.TXT", "XKISHITU.TXT"}) {
        ASSERT_EQ(Shown(ReadBytes(indexed.dataFolder / file)),
                  Shown(ReadBytes(scanning.dataFolder / file)))
            << file;
        ASSERT_EQ(ReadBytes(indexed.dataFolder / file), ReadBytes(scanning.dataFolder / file));
      }
      faults += expected.fault ? 1 : 0;
    }
    registrations +=
        static_cast<int>(test::SplitLines(ReadBytes(scanning.dataFolder / "XKISHITU.TXT")).size() -
                         test::SplitLines(extension).size());
  }
  // The generated cases reach the paths that matter.
  std::cout << "[ figures  ] faults " << faults << ", registrations " << registrations << "\n";
  EXPECT_GT(faults, 3);
  EXPECT_GT(registrations, 400);
}

}  // namespace
}  // namespace koris
