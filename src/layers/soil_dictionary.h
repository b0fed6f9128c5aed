#pragma once
// The soil-name dictionary: "KISHITU.TXT" (main, searched first, grows at its end) and
// "XKISHITU.TXT" (extension, new names registered before its first code of 4000 or more).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "text/text.h"

namespace koris {

using SoilRecord = std::array<Text, 6>;

// Makes sure the main dictionary exists: a missing file is created empty.
void LoadSoilDictionary(FileSystem& files, TextView dataFolder);

// Keeps both files in memory and re-reads its own copy after every write, so each lookup sees
// exactly what reading the files afresh would give. A file is read the first time a lookup
// needs it; a missing file then throws FileError naming it.
class SoilDictionary {
 public:
  SoilDictionary(FileSystem& files, Text dataFolder, std::filesystem::path programFolder);

  // The code for one layer name; registers and appends as the files require, so a name
  // registered for one layer is found for the next. Throws RunFault for a name or tag that
  // cannot be written as a dictionary field.
  Text ResolveSoilCode(TextView name, TextView tag);

  // Problems that did not stop the run (the "PATADD.txt" marker that could not be made).
  const std::vector<Text>& Problems() const { return problems_; }

 private:
  struct Lookup {
    bool exact = false;
    Text code;
    SoilRecord record;
  };
  struct DictionaryFile {
    Text path;
    bool loaded = false;
    std::string bytes;
    std::vector<SoilRecord> records;
  };

  void Load(DictionaryFile& file);
  static void Keep(DictionaryFile& file, std::string bytes);
  // Bands 5000-5499, 1000-3999, 1-999 in that order; the first exact match.
  std::optional<Lookup> SearchBands(DictionaryFile& file, TextView name);
  Lookup SearchSoilBand(const std::vector<SoilRecord>& records, TextView name, float lower,
                        float upper) const;
  SoilRecord RegisterSoilName(TextView name, TextView tag);
  void AppendToMain(const SoilRecord& record);
  void EnsureMarker();
  Text WritableLine(const SoilRecord& record, const Text& file) const;

  FileSystem& files_;
  Text dataFolder_;
  std::filesystem::path programFolder_;
  DictionaryFile main_;
  DictionaryFile extension_;
  std::vector<Text> problems_;
};

// The record as written: six fields joined by ","; a field holding "," is quoted. Nothing when a
// field cannot be written so that the comma-field reading gives it back (a double quote together
// with a comma, or at the field's start).
std::optional<Text> FormatSoilRecord(const SoilRecord& record);

// The six-field records of a dictionary file, read field by field; a short last record gets
// empty fields.
std::vector<SoilRecord> ReadSoilRecords(std::string_view bytes);

}  // namespace koris
