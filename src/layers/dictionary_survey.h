#pragma once
// The dictionary report: what the two soil-name dictionary files hold, how many codes are left
// for new names and what is wrong in them, told without changing a byte.
#include <optional>

#include "platform/file_system.h"
#include "run/dictionary_report.h"

namespace koris {

// Reads "KISHITU.TXT" and "XKISHITU.TXT" in DataFolder while holding the dictionary lock, so a run
// that registers names meanwhile is seen before or after, never half-written, and writes nothing.
// Throws RunFault naming the lock when another holder keeps it longer than the wait, and FileError
// for a file that stands there but cannot be read.
DictionaryReport SurveyDictionary(FileSystem& files, const Text& dataFolder,
                                  const LockTiming& timing = {});

// The report on the decoded files; nothing for a missing file.
DictionaryReport SurveyDictionaryTexts(std::optional<Text> main, std::optional<Text> extension);

}  // namespace koris
