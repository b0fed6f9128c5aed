#pragma once
// The folders the program relies on: the system folder, the one that holds the program and the
// one that receives the marker of a grown dictionary.
#include <filesystem>

#include "platform/text.h"

namespace koris {

// The system folder, which holds the settings file: $XDG_CONFIG_HOME/koris2nv (default
// ~/.config/koris2nv) on Linux; on Windows the 32-bit system folder when the settings file is
// there, as the 32-bit programs that share the data folder keep it, and the system folder
// otherwise.
std::filesystem::path SystemFolder();
// The same folder in drive form, without a trailing "\".
Text SysDir();

// Where a settings file the program writes for this user goes: the system folder on Linux, which
// is the user's own; %APPDATA%\koris2nv on Windows, whose system folder belongs to the system.
std::filesystem::path UserSettingsFolder();
// Makes that folder and the ones above it; false when it cannot be made.
bool MakeUserSettingsFolder();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// Where the marker "PATADD.txt" goes when the dictionary grows: the folder that holds the program,
// or the system folder for an installed copy (a program folder beside share/koris2nv/), whose
// program folder belongs to the system and not to the user; the system folder is made when missing.
std::filesystem::path MarkerFolder();

}  // namespace koris
