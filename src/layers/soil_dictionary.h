#pragma once
// The soil-name dictionary: "KISHITU.TXT" (main, searched first, grows at its end) and
// "XKISHITU.TXT" (extension, new names registered before its first code of 4000 or more).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "layers/soil_record_index.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "run/run_fault.h"
#include "run/run_report.h"
#include "text/line_reader.h"

namespace koris {

inline constexpr char16_t kMainDictionaryName[] = u"KISHITU.TXT";
inline constexpr char16_t kExtensionDictionaryName[] = u"XKISHITU.TXT";

// Where a registration lands in the extension dictionary: before the first line whose first four
// characters are worth 4000 or more (after the last line when none is), and the worth of the line
// before that point, rounded (0 for none, a blank or a non-numeric line).
struct InsertionPoint {
  std::size_t line = 0;  // lines before the point
  double last = 0;
};
InsertionPoint FindInsertionPoint(const TextLines& lines);

// The code space of new names: one more than the last code below 4000 before the insertion
// point, at least 2000, up to 3999. Codes are never taken from gaps, so a code once passed is
// never given again.
struct NewCodes {
  std::optional<long long> next;  // nothing when 3999 is passed
  long long left = 0;             // from next to 3999
};
NewCodes NewCodesAfter(double last);

// No code below 4000 is free for a new name: the run ends without writing any of its
// registrations.
struct SoilCodesExhausted : RunFault {
  using RunFault::RunFault;
};

// A dictionary file decoded; nothing when nothing at all stands under its name. Throws FileError
// for a folder or a file that cannot be read.
std::optional<Text> ReadDictionaryFile(const FileSystem& files, const Text& path);

// Makes sure the main dictionary exists: a missing file is created empty.
void LoadSoilDictionary(FileSystem& files, TextView dataFolder);
// Fails as LoadSoilDictionary would, without making the file.
void CheckSoilDictionary(const FileSystem& files, TextView dataFolder);

// Both files held in memory, indexed by band and name and kept in step with every registration,
// so each lookup costs the same whatever their size and finds exactly what reading the files
// afresh would give. The main dictionary is read at the first lookup, the extension at the first
// name the main one does not hold; a file that cannot be read throws FileError naming it. What
// the lookups add is written by Save.
class SoilDictionary {
 public:
  // Only the records under the names that will be looked up are indexed, which spares the memory
  // of all the others; the names must outlive the dictionary. Without names every record is
  // indexed, so the dictionary can be kept for the runs that follow (see Refresh).
  SoilDictionary(FileSystem& files, Text dataFolder, std::filesystem::path markerFolder,
                 std::optional<std::vector<TextView>> names);

  // The code for one of the names given; registers and copies as the files require, so a name
  // registered for one layer is found for the next. Throws RunFault for a name or tag that
  // cannot be written as a dictionary field, and SoilCodesExhausted for a new name when no code
  // below 4000 is left after the last one registered.
  Text ResolveSoilCode(TextView name, TextView tag);

  // Writes what the lookups added, leaving the bytes the files would have had if every addition
  // had been written at once: the extension dictionary first (whole under "XKISHITU.TMP",
  // renamed over it), then the main dictionary (replaced whole in one step), then the marker.
  // A run cut off at any moment leaves both files whole, and every record the main dictionary
  // gained is in the extension dictionary too.
  void Save();

  // Problems that did not stop the run (the "PATADD.txt" marker that could not be made).
  const std::vector<RunProblem>& Problems() const { return problems_; }
  // The names the main dictionary gained, in order, with their codes.
  const std::vector<RegisteredName>& Registered() const { return registered_; }

  // For a dictionary kept between runs, called under the lock before its next run: a file whose
  // stamp (size, times, identity) is no longer that of what was read or written (another program
  // registered names in between) is read again at the next lookup. The registrations and
  // problems start afresh.
  void Refresh();
  // True when the main file is loaded and still as this dictionary last read or wrote it.
  bool MainAsLastSeen() const;
  // The code the loaded main dictionary gives a name; nothing when it lacks the name.
  std::optional<Text> MainCode(TextView name) const;
  // The codes left for new names after what the lookups registered; nothing before the
  // extension dictionary is read.
  std::optional<long long> CodesLeft() const;

 private:
  struct MainFile {
    std::optional<FileStamp> stamp;  // as read or last written
    std::optional<SoilRecordIndex> index;
    std::vector<Text> appended;
  };
  // Registrations land before the first line whose first four characters are worth 4000 or
  // more: a new line below 4000 after the earlier ones, a new 4000 before the earlier 4000s.
  // Lines are kept as the bytes read, so a rewrite leaves every old line as it was, bytes that
  // are no code page 932 character included.
  struct ExtensionFile {
    std::string bytes;            // every line ended by CR LF, as a rewrite writes them
    std::size_t pointOffset = 0;  // where the first line at or above 4000 starts in bytes
    double last = 0;              // the last code below 4000 before the point, rounded
    std::optional<SoilRecordIndex> index;
    std::optional<FileStamp> stamp;        // as read or last written
    std::vector<std::string> addedBefore;  // in file order
    std::vector<std::string> addedAfter;   // last line first
  };

  void LoadMain();
  void LoadExtension();
  SoilRecord RegisterSoilName(TextView name, TextView tag);
  void AppendToMain(const SoilRecord& record);
  void SaveExtension();
  void SaveMain();
  void RemoveQuietly(const Text& path);
  void EnsureMarker();
  Text WritableLine(const SoilRecord& record, const Text& file) const;
  bool Kept() const { return !names_; }

  FileSystem& files_;
  Text dataFolder_;
  Text mainPath_;
  Text extensionPath_;
  std::filesystem::path markerFolder_;
  std::optional<std::vector<TextView>> names_;
  MainFile main_;
  ExtensionFile extension_;
  std::vector<RunProblem> problems_;
  std::vector<RegisteredName> registered_;
};

// The record as written: six fields joined by ","; a field holding "," is quoted. Nothing when a
// field cannot be written so that the comma-field reading gives it back (a double quote together
// with a comma, or at the field's start).
std::optional<Text> FormatSoilRecord(const SoilRecord& record);

}  // namespace koris
