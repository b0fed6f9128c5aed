#pragma once
// What the soil-name dictionary holds, how many codes are left for new names and what is wrong in
// it, as the dictionary report tells it. Front ends show it; nothing in it is written to disk.
#include <optional>
#include <vector>

#include "platform/text.h"

namespace koris {

struct DictionaryFile {
  Text name;                         // "KISHITU.TXT", then "XKISHITU.TXT"
  std::optional<long long> records;  // nothing when the file is missing
};

// One record where it stands.
struct DictionaryEntry {
  std::size_t file = 0;  // in DictionaryReport::files
  long long line = 0;
  Text code;
  Text name;
};

// Why a line is no record. The lookups read six fields at a time across line ends, so a line of
// any other count shifts every record after it.
enum class BrokenLineReason {
  NoFile,      // the file is missing (line 0)
  NotCp932,    // bytes that are no code page 932 character
  Blank,       // one empty field
  FieldCount,  // not six fields
  CodeNotFourDigits,
  NoName,
};

struct BrokenLine {
  std::size_t file = 0;  // in DictionaryReport::files
  long long line = 0;    // 0 for the file as a whole
  BrokenLineReason reason = BrokenLineReason::FieldCount;
  std::size_t fields = 0;
};

struct DictionaryReport {
  std::vector<DictionaryFile> files;  // the main dictionary, then the extension
  long long codesLeft = 0;            // for new names, up to 3999
  std::optional<Text> nextCode;       // as a new record would carry it; nothing when none is left
  // Each group is every record of one thing, in file order: a name written twice in one file or
  // with different codes in the two; a code given to more than one name; the spellings of one
  // soil, equal but for width, letter case, kana, long-vowel signs and dashes, and spaces.
  std::vector<std::vector<DictionaryEntry>> duplicateNames;
  std::vector<std::vector<DictionaryEntry>> sharedCodes;
  std::vector<BrokenLine> brokenLines;
  std::vector<std::vector<DictionaryEntry>> variantGroups;

  // A duplicate, a shared code or a broken line; variant groups are advice.
  bool HasFaults() const {
    return !duplicateNames.empty() || !sharedCodes.empty() || !brokenLines.empty();
  }
};

}  // namespace koris
