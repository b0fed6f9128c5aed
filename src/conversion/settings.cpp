#include "conversion/settings.h"

#include <cerrno>

#include "platform/codec.h"
#include "platform/file_error.h"
#include "platform/path_text.h"
#include "platform/utility_library.h"
#include "text/drive_path.h"
#include "text/fields.h"
#include "text/line_reader.h"

namespace koris {

namespace {

constexpr char16_t kSettingsName[] = u"ZovrinV5.ini";

Text DataFolderIn(FileSystem& files, const Text& file) {
  try {
    const long long size = files.FileSize(file);
    // An empty settings file is worth nothing: it goes, and a missing one stays missing.
    if (size == 0) files.Remove(file);
    if (size < 1) return Text();
    LineReader reader = ReaderOverBytes(files.ReadBytes(file));
    reader.ReadLine();
    // Only line 2 counts: a file that ends after line 1 names no folder.
    if (reader.AtEnd()) return Text();
    return TrimSpaces(reader.ReadField().value_or(Text()));
  } catch (const FileError&) {
    return Text();
  }
}

}  // namespace

Text SettingsFile() { return drive_path::Joined(SysDir(), kSettingsName); }

Text UserSettingsFile(const DriveTable& drives) {
  const std::filesystem::path file = UserSettingsFolder() / kSettingsName;
  return drives.ToDriveForm(file).value_or(TextFromPath(file));
}

Text ReadDataFolderSetting(FileSystem& files) {
  const Text systemFile = SettingsFile();
  const Text dataFolder = DataFolderIn(files, systemFile);
  try {
    // The system folder's file, where there is one, is the only one read.
    if (!dataFolder.empty() || files.FileSize(systemFile) > 0) return dataFolder;
    const Text userFile = UserSettingsFile(files.Drives());
    if (files.Native(userFile) == files.Native(systemFile)) return dataFolder;
    return DataFolderIn(files, userFile);
  } catch (const FileError&) {
    return dataFolder;
  }
}

void WriteDataFolderSetting(FileSystem& files, TextView dataFolder) {
  // Line 1 is not read; line 2's first item is the folder, in quotes where it holds a comma.
  const bool quoted = dataFolder.find(u',') != TextView::npos;
  const Text text = u"koris2nv\r\n" + Text(quoted ? u"\"" : u"") + Text(dataFolder) +
                    Text(quoted ? u"\"" : u"") + u"\r\n";
  const Text file = UserSettingsFile(files.Drives());
  if (!MakeUserSettingsFolder()) throw FileError(FileOp::MakeFolder, file, ENOENT);
  files.WriteWhole(file, EncodeCp932(text));
}

bool DataFolderExists(const FileSystem& files, TextView dataFolder) {
  if (dataFolder.empty()) return false;
  try {
    return !files.FindEntry(dataFolder.substr(0, dataFolder.size() - 1), true).empty();
  } catch (const FileError&) {
    return false;
  }
}

std::optional<Text> UsableDataFolder(FileSystem& files) {
  Text dataFolder = ReadDataFolderSetting(files);
  if (!DataFolderExists(files, dataFolder)) return std::nullopt;
  return dataFolder;
}

std::optional<Text> UsableDataFolder(const FileSystem& files, Text dataFolder) {
  if (dataFolder.empty()) return std::nullopt;
  dataFolder = drive_path::AsFolder(dataFolder);
  try {
    if (!files.IsFolder(dataFolder)) return std::nullopt;
    files.ListFiles(dataFolder, u"*");
  } catch (const FileError&) {
    return std::nullopt;
  }
  return dataFolder;
}

}  // namespace koris
