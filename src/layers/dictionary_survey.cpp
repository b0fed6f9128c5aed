#include "layers/dictionary_survey.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "layers/soil_codes.h"
#include "layers/soil_dictionary.h"
#include "layers/soil_record_index.h"
#include "text/compare.h"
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

// Why a line is no record; nothing for a record.
std::optional<BrokenLineReason> FaultOf(TextView line, const std::vector<TextView>& fields) {
  // What the decoding made of bytes that are no character.
  if (line.find_first_of(u"\u001A\uFFFD") != TextView::npos) return BrokenLineReason::NotCp932;
  if (fields.size() == 1 && fields[0].empty()) return BrokenLineReason::Blank;
  if (fields.size() != kRecordFields) return BrokenLineReason::FieldCount;
  if (!IsFourDigits(fields[0])) return BrokenLineReason::CodeNotFourDigits;
  if (fields[1].empty()) return BrokenLineReason::NoName;
  return std::nullopt;
}

class Survey {
 public:
  Survey(std::optional<Text> main, std::optional<Text> extension) {
    Read(kMain, std::move(main));
    Read(kExtension, std::move(extension));
    const NewCodes codes = NewCodesAfter(FindInsertionPoint(lines_[kExtension]).last);
    report_.codesLeft = codes.left;
    if (codes.next) {
      const std::string digits = std::to_string(*codes.next);
      report_.nextCode = Text(digits.begin(), digits.end());
    }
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
    const Text name = kFileNames[file];
    if (!text) {
      report_.files.push_back({name, std::nullopt});
      report_.brokenLines.push_back({name, 0, BrokenLineReason::NoFile, 0});
      return;
    }
    // The records are views into the lines, which stay where they are from here on.
    TextLines& lines = lines_[file] = TextLines::FromText(std::move(*text));
    long long count = 0;
    long long number = 1;
    for (auto line = lines.LineFrom(0); line; line = lines.LineFrom(line->next), ++number) {
      const std::vector<TextView> fields = LineFieldViews(line->text);
      if (const auto fault = FaultOf(line->text, fields)) {
        report_.brokenLines.push_back({name, number, *fault, fields.size()});
        continue;
      }
      records_.push_back({file, number, fields[0], fields[1]});
      ++count;
    }
    report_.files.push_back({name, count});
  }

  // The records grouped by key: each group of more than one that keep accepts, the groups in the
  // order of their first record.
  template <typename KeyOf, typename Keep>
  std::vector<std::vector<DictionaryEntry>> Groups(KeyOf keyOf, Keep keep) const {
    using Key = std::decay_t<decltype(keyOf(records_.front()))>;
    std::unordered_map<Key, Group> byKey;
    std::vector<const Group*> inOrder;  // an unordered map never moves its elements
    for (std::size_t i = 0; i < records_.size(); ++i) {
      auto [group, added] = byKey.try_emplace(keyOf(records_[i]));
      if (added) inOrder.push_back(&group->second);
      group->second.push_back(i);
    }
    std::vector<std::vector<DictionaryEntry>> kept;
    for (const Group* group : inOrder) {
      if (group->size() < 2 || !keep(*group)) continue;
      std::vector<DictionaryEntry>& entries = kept.emplace_back();
      for (const std::size_t at : *group) {
        const Record& record = records_[at];
        entries.push_back(
            {kFileNames[record.file], record.line, Text(record.code), Text(record.name)});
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
    const LockFile lock = LockSoilDictionary(files, dataFolder, timing);
    main = ReadDictionaryFile(files, dataFolder + kMainDictionaryName);
    extension = ReadDictionaryFile(files, dataFolder + kExtensionDictionaryName);
  }
  return SurveyDictionaryTexts(std::move(main), std::move(extension));
}

}  // namespace koris
