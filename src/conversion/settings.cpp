#include "conversion/settings.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "text/line_reader.h"
#include "platform/file_error.h"
#include "platform/utility_library.h"
#include "text/fields.h"

namespace koris {

std::filesystem::path SettingsFilePath() { return SystemFolder() / "ZovrinV5.ini"; }

Text ReadDataFolderSetting() {
  const std::filesystem::path file = SettingsFilePath();
  if (FileSize(file) < 1) {
    // An empty settings file is worth nothing: it goes, and a missing one stays missing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    return Text();
  }
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LineReader reader = ReaderOverBytes(bytes);
  reader.ReadLine();
  // Only line 2 counts: a file that ends after line 1 names no folder.
  if (reader.AtEnd()) return Text();
  return TrimSpaces(reader.ReadField().value_or(Text()));
}

bool DataFolderExists(const FileSystem& files, TextView dataFolder) {
  if (dataFolder.empty()) return false;
  try {
    return !files.FindEntry(dataFolder.substr(0, dataFolder.size() - 1), true).empty();
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace koris
