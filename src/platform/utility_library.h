#pragma once
// The four utility functions the program relies on, supplied by this platform layer.
#include <filesystem>

#include "text/text.h"

namespace koris {

// The system folder in drive form, without a trailing "\": $XDG_CONFIG_HOME/koris2nv
// (default ~/.config/koris2nv) seen from drive Z:.
Text SysDir();
// The same folder as a native path.
std::filesystem::path SystemFolder();

// Blanks (spaces, tabs, full-width spaces) removed at both ends.
Text QPRTrim(TextView text);

// Occurrences of the character, counted by character.
int InCount(TextView text, char16_t character);

// Size in bytes, below 1 when the file does not exist or is empty.
long long FileSize(const std::filesystem::path& native);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace koris
