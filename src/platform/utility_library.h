#pragma once
// The folders the program relies on: the system folder and the one that holds the program.
#include <filesystem>

#include "text/text.h"

namespace koris {

// The system folder in drive form, without a trailing "\": $XDG_CONFIG_HOME/koris2nv
// (default ~/.config/koris2nv) seen from drive Z:.
Text SysDir();
// The same folder as a native path.
std::filesystem::path SystemFolder();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace koris
