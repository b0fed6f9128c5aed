#pragma once
// The DataFolder setting: line 2, first item, of "\ZovrinV5.ini" in the system folder.
#include "platform/file_system.h"

namespace koris {

// The native path of the settings file.
std::filesystem::path SettingsFilePath();

// The DataFolder text, or the empty text when the file is missing, empty or has no item on
// line 2. Leaves no settings file behind where there was none, and removes an empty one.
Text ReadDataFolderSetting();

// The start-up existence check: DataFolder without its last character names an existing entry.
bool DataFolderExists(const FileSystem& files, TextView dataFolder);

}  // namespace koris
