#include "layers/dictionary_survey.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "layers/soil_codes.h"
#include "layers/soil_dictionary.h"
#include "layers/soil_record_index.h"
#include "text/compare.h"
#include "text/digits.h"
#include "text/line_reader.h"

namespace koris {
namespace {

constexpr std::size_t kMain = 0;
constexpr std::size_t kExtension = 1;
constexpr std::array<const char16_t*, 2> kFileNames = {kMainDictionaryName,
                                                       kExtensionDictionaryName};
constexpr std::size_t kRecordFields = std::tuple_size_v<SoilRecord>;

// A record as views into its file's decoded text.
struct Record {
  std::size_t file;
  long long line;
  TextView code;
  TextView name;
};
using Group = std::vector<std::size_t>;  // positions in the records, in file order

bool IsFourDigits(TextView code) {
  return code.size() == 4 &&
         std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// A line's fields as the record reading cuts them: how many, and the first two.
struct LineFields {
  std::size_t count = 0;
  TextView code;
  TextView name;
};

LineFields FieldsOfLine(TextView line) {
  LineFields fields;
  for (std::optional<std::size_t> column = 0; column; ++fields.count) {
    const FieldCut cut = CutField(line, *column);
    if (fields.count == 0) fields.code = cut.field;
    if (fields.count == 1) fields.name = cut.field;
    column = cut.next;
  }
  return fields;
}

// Why a line is no record; nothing for a record.
std::optional<BrokenLineReason> FaultOf(TextView line, const LineFields& fields) {
  // What the decoding made of bytes that are no character.
  if (line.find_first_of(u"\u001A\uFFFD") != TextView::npos) return BrokenLineReason::NotCp932;
  if (fields.count == 1 && fields.code.empty()) return BrokenLineReason::Blank;
  if (fields.count != kRecordFields) return BrokenLineReason::FieldCount;
  if (!IsFourDigits(fields.code)) return BrokenLineReason::CodeNotFourDigits;
  if (fields.name.empty()) return BrokenLineReason::NoName;
  return std::nullopt;
}

class Survey {
 public:
  Survey(std::optional<Text> main, std::optional<Text> extension) {
    Read(kMain, std::move(main));
    Read(kExtension, std::move(extension));
    const NewCodes codes = NewCodesAfter(FindInsertionPoint(lines_[kExtension]).last);
    report_.codesLeft = codes.left;
    if (codes.next) report_.nextCode = Digits(*codes.next);
  }
  Survey(const Survey&) = delete;
  Survey& operator=(const Survey&) = delete;

  DictionaryReport Report() {
    report_.duplicateNames = Groups([](const Record& record) { return record.name; },
                                    [this](const Group& group) { return IsDuplicate(group); });
    report_.sharedCodes = Groups([](const Record& record) { return record.code; },
                                 [this](const Group& group) { return IsShared(group); });
    report_.variantGroups = Groups([](const Record& record) { return SpellingKey(record.name); },
                                   [this](const Group& group) { return IsVariant(group); });
    return std::move(report_);
  }

 private:
  void Read(std::size_t file, std::optional<Text> text) {
    if (!text) {
      report_.files.push_back({kFileNames[file], std::nullopt});
      report_.brokenLines.push_back({file, 0, BrokenLineReason::NoFile, 0});
      return;
    }
    // The records are views into the lines, which stay where they are from here on.
    TextLines& lines = lines_[file] = TextLines::FromText(std::move(*text));
    long long count = 0;
    long long number = 1;
    for (auto line = lines.LineFrom(0); line; line = lines.LineFrom(line->next), ++number) {
      const LineFields fields = FieldsOfLine(line->text);
      if (const auto fault = FaultOf(line->text, fields)) {
        report_.brokenLines.push_back({file, number, *fault, fields.count});
        continue;
      }
      records_.push_back({file, number, fields.code, fields.name});
      ++count;
    }
    report_.files.push_back({kFileNames[file], count});
  }

  // The records grouped by key: each group of more than one that keep accepts, the groups in the
  // order of their first record.
  template <typename KeyOf, typename Keep>
  std::vector<std::vector<DictionaryEntry>> Groups(KeyOf keyOf, Keep keep) const {
    using Key = std::decay_t<decltype(keyOf(records_.front()))>;
    // Each group as a chain in file order: the map holds the last record of each key, and each
    // record the next one of its key, so a key costs one entry however many records it has.
    constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    std::unordered_map<Key, std::size_t> lastOf;
    lastOf.reserve(records_.size());
    std::vector<std::size_t> next(records_.size(), kEnd);
    std::vector<bool> first(records_.size(), false);
    for (std::size_t i = 0; i < records_.size(); ++i) {
      const auto [last, added] = lastOf.try_emplace(keyOf(records_[i]), i);
      if (added) {
        first[i] = true;
      } else {
        next[last->second] = i;
        last->second = i;
      }
    }
    std::vector<std::vector<DictionaryEntry>> kept;
    Group group;
    for (std::size_t i = 0; i < records_.size(); ++i) {
      if (!first[i] || next[i] == kEnd) continue;
      group.clear();
      for (std::size_t at = i; at != kEnd; at = next[at]) group.push_back(at);
      if (!keep(group)) continue;
      std::vector<DictionaryEntry>& entries = kept.emplace_back();
      for (const std::size_t at : group) {
        const Record& record = records_[at];
        entries.push_back({record.file, record.line, Text(record.code), Text(record.name)});
      }
    }
    return kept;
  }

  // Twice in one file, or in both with different codes: a registered name stands in both files
  // with one code.
  bool IsDuplicate(const Group& group) const {
    std::array<std::size_t, 2> inFile{};
    for (const std::size_t at : group) ++inFile[records_[at].file];
    if (inFile[kMain] > 1 || inFile[kExtension] > 1) return true;
    return records_[group[0]].code != records_[group[1]].code;
  }

  // More than one name under the code. A name of the main dictionary that is an extension name
  // with the same code, or that name cut at "（", is the copy a registration made.
  bool IsShared(const Group& group) const {
    std::unordered_set<TextView> extension;
    std::unordered_set<TextView> copies;
    for (const std::size_t at : group) {
      if (records_[at].file != kExtension) continue;
      extension.insert(records_[at].name);
      copies.insert(LookupName(records_[at].name));
    }
    if (extension.size() > 1) return true;
    std::unordered_set<TextView> mainOnly;
    for (const std::size_t at : group) {
      const TextView name = records_[at].name;
      if (records_[at].file != kMain || extension.count(name) || copies.count(name)) continue;
      mainOnly.insert(name);
      if (extension.size() + mainOnly.size() > 1) return true;
    }
    return false;
  }

  // More than one spelling; records of one spelling only are duplicates, if anything.
  bool IsVariant(const Group& group) const {
    const TextView first = records_[group.front()].name;
    return std::any_of(group.begin(), group.end(),
                       [&](std::size_t at) { return records_[at].name != first; });
  }

  std::array<TextLines, 2> lines_;
  std::vector<Record> records_;
  DictionaryReport report_;
};

}  // namespace

DictionaryReport SurveyDictionaryTexts(std::optional<Text> main, std::optional<Text> extension) {
  return Survey(std::move(main), std::move(extension)).Report();
}

DictionaryReport SurveyDictionary(FileSystem& files, const Text& dataFolder,
                                  const LockTiming& timing) {
  std::optional<Text> main;
  std::optional<Text> extension;
  {
    const std::unique_ptr<HeldLock> lock = LockSoilDictionary(files, dataFolder, timing);
    main = ReadDictionaryFile(files, dataFolder + kMainDictionaryName);
    extension = ReadDictionaryFile(files, dataFolder + kExtensionDictionaryName);
  }
  return SurveyDictionaryTexts(std::move(main), std::move(extension));
}

}  // namespace koris
