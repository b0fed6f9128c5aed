#pragma once
// Names on disk as the system has them: UTF-8 names whose letter case counts and a leading "."
// for hidden on Linux, UTF-16 names whose letter case the system ignores and a hidden attribute
// on Windows.
#include <filesystem>

#include "platform/path_text.h"
#include "platform/text.h"

namespace koris {

// The native path with every name below root that no entry has exactly matched without regard
// to ASCII letter case (the first such entry in byte order); names below a missing one stay as
// given. Where the system ignores letter case itself, the path as given.
std::filesystem::path MatchLetterCase(const std::filesystem::path& root,
                                      const std::filesystem::path& native);

// Hidden entries are never found nor listed.
bool IsHiddenEntry(const std::filesystem::path& native);

// The name of an existing entry as the folder holds it, whatever the letter case of the path.
Text EntryName(const std::filesystem::path& native);

}  // namespace koris
