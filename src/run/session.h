#pragma once
// The program-wide values: set at start-up, shared by the window and the runs.
#include <filesystem>
#include <memory>

#include "platform/file_system.h"
#include "platform/text.h"

namespace koris {

// What one run leaves for the next runs of its session to reuse.
struct KeptState {
  virtual ~KeptState() = default;
};

struct Session {
  Session(FileSystem& fileSystem, std::filesystem::path markerPath, Text dataFolderSetting)
      : files(fileSystem),
        markerFolder(std::move(markerPath)),
        dataFolder(std::move(dataFolderSetting)) {}

  FileSystem& files;
  std::filesystem::path markerFolder;  // where "PATADD.txt" is made sure of
  Text dataFolder;                     // drive form, ends with "\"
  // Runs one after another keep the soil-name dictionary and "L23.txt" in memory and read their
  // files again only when another program changed them.
  bool keepBetweenRuns = false;
  std::unique_ptr<KeptState> keptDictionary;
  std::unique_ptr<KeptState> keptL23;
};

}  // namespace koris
