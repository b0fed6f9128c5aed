#include "conversion/settings.h"

#include "platform/file_error.h"
#include "platform/utility_library.h"
#include "text/fields.h"
#include "text/line_reader.h"

namespace koris {

Text SettingsFile() { return SysDir() + u"\\ZovrinV5.ini"; }

Text ReadDataFolderSetting(FileSystem& files) {
  const Text file = SettingsFile();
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
  if (dataFolder.back() != u'\\') dataFolder += u'\\';
  try {
    if (!files.IsFolder(dataFolder)) return std::nullopt;
    files.ListFiles(dataFolder, u"*");
  } catch (const FileError&) {
    return std::nullopt;
  }
  return dataFolder;
}

}  // namespace koris
