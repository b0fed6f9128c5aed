#pragma once
// What the stages of one run share.
#include <array>
#include <initializer_list>
#include <vector>

#include "run/data_file.h"
#include "run/lookup_tables.h"
#include "run/run_report.h"
#include "run/session.h"

namespace koris {

class OutputFile;

struct TitleValues {
  std::vector<Text> titl01 = std::vector<Text>(24);  // slots 1..23
  std::vector<Text> titl02 = std::vector<Text>(42);  // slots 1..41
};

// A check goes the run's whole road and writes nothing: no output, no folder, no dictionary.
enum class RunMode { Write, Check };

struct RunContext {
  Session& session;
  Text sourcePath;
  Text validatedDestination;  // "X:\...\" as ValidatePath left it
  Text outputPrefix;          // the validated destination, which ends with "\"
  LookupTables tables;
  TitleValues titles;
  // Each output, registration and problem; problems that do not end the run must not end in
  // the plain completion text.
  RunReport report = RunReport::Begun({}, {}, false);
  // The data file as first read, decoded once for every stage.
  std::shared_ptr<const DataFileText> sourceText;
  RunMode mode = RunMode::Write;

  // A reading of the data file from its top. The file is read the first time; throws FileError
  // when it cannot be.
  DataFile OpenDataFile();

  // Notes the files a section leaves unwritten; true when its count skips them.
  bool SkipsOutputs(const SectionCount& count, std::initializer_list<TextView> files);
  // Writes an output file whole, unless checking, and notes it with its lines.
  void Commit(OutputFile& out, TextView file);
  // Notes a file the section had nothing for.
  void NoEntriesFor(TextView file);

  bool Checking() const { return mode == RunMode::Check; }
  FileSystem& Files() { return session.files; }
  const Text& DataFolder() const { return session.dataFolder; }
  Text OutputPath(TextView name) const { return outputPrefix + Text(name); }
};

}  // namespace koris
