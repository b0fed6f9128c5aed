#pragma once
// The soil-name dictionary: "KISHITU.TXT" (main, searched first, grows at its end) and
// "XKISHITU.TXT" (extension, new names registered before its first code of 4000 or more).
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/file_system.h"
#include "text/text.h"

namespace koris {

using SoilRecord = std::array<Text, 6>;

// Makes sure the main dictionary exists: a missing file is created empty.
void LoadSoilDictionary(FileSystem& files, TextView dataFolder);

class SoilDictionary {
 public:
  // Reads both files; a missing extension dictionary throws FileError naming it.
  SoilDictionary(FileSystem& files, Text dataFolder, std::filesystem::path programFolder);

  // The code for one layer name; registers and appends as the files require, so a name
  // registered for one layer is found for the next.
  Text ResolveSoilCode(TextView name, TextView tag);

  // Problems that did not stop the run (the "PATADD.txt" marker that could not be made).
  const std::vector<Text>& Problems() const { return problems_; }

 private:
  struct Lookup {
    bool exact = false;
    Text code;
    SoilRecord record;
  };
  Lookup SearchSoilBand(const std::vector<SoilRecord>& records, TextView name, float lower,
                        float upper) const;
  SoilRecord RegisterSoilName(TextView name, TextView tag);
  void AppendToMain(const SoilRecord& record);
  void EnsureMarker();

  FileSystem& files_;
  Text dataFolder_;
  std::filesystem::path programFolder_;
  std::vector<SoilRecord> main_;
  std::vector<SoilRecord> extension_;
  std::vector<Text> extensionLines_;  // whole lines, kept exactly for the rewrite
  std::vector<Text> problems_;
};

// The record as written: six fields joined by ",", quoted where a field holds "," or "\"".
Text FormatSoilRecord(const SoilRecord& record);

}  // namespace koris
