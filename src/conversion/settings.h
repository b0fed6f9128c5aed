#pragma once
// The DataFolder setting: line 2, first item, of "\ZovrinV5.ini" in the system folder.
#include <optional>

#include "platform/file_system.h"

namespace koris {

// The settings file in drive form.
Text SettingsFile();
// The settings file the program writes for this user, in drive form: the same file on Linux; on
// Windows one under %APPDATA%, read only when the system folder has none.
Text UserSettingsFile(const DriveTable& drives);

// The DataFolder text, or the empty text when the file is missing, unreadable, empty or has no
// item on line 2. Leaves no settings file behind where there was none, and removes an empty one.
Text ReadDataFolderSetting(FileSystem& files);

// Writes the user's settings file naming dataFolder (drive form, ending with "\"), whole or not at
// all; throws FileError.
void WriteDataFolderSetting(FileSystem& files, TextView dataFolder);

// The start-up existence check: DataFolder without its last character names an existing entry.
bool DataFolderExists(const FileSystem& files, TextView dataFolder);

// The setting when it names an existing folder; nothing means the program cannot run.
std::optional<Text> UsableDataFolder(FileSystem& files);
// A data folder named for one run instead of the setting (drive form, "\" added when missing),
// when it is a folder whose entries can be listed.
std::optional<Text> UsableDataFolder(const FileSystem& files, Text dataFolder);

}  // namespace koris
