#pragma once
// The program-wide values: set at start-up, shared by the window and the runs.
#include <filesystem>

#include "platform/file_system.h"
#include "text/text.h"

namespace koris {

struct Session {
  Session(FileSystem& fileSystem, std::filesystem::path markerPath, Text dataFolderSetting)
      : files(fileSystem),
        markerFolder(std::move(markerPath)),
        dataFolder(std::move(dataFolderSetting)) {}

  FileSystem& files;
  std::filesystem::path markerFolder;  // where "PATADD.txt" is made sure of
  Text dataFolder;                      // drive form, ends with "\"
  int completionShown = 0;
};

}  // namespace koris
