#pragma once
// What the stages of one run share.
#include <initializer_list>
#include <vector>

#include "run/data_file.h"
#include "run/log_reading.h"
#include "run/lookup_tables.h"
#include "run/output_file.h"
#include "run/run_report.h"
#include "run/session.h"

namespace koris {

// A check goes the run's whole road and writes nothing: no output, no folder, no dictionary.
enum class RunMode { Write, Check };

struct RunContext {
  // A run of the data file at sourcePath into outputPrefix, or a check of it (no prefix): its
  // report begun with every output not reached yet.
  RunContext(Session& runSession, Text source, Text prefix, RunMode runMode);

  Session& session;
  Text sourcePath;
  Text outputPrefix;  // "X:\...\" as ValidatePath left it: every output is this plus its name
  LookupTables tables;
  // The Western year the survey began in, as the header gives it (with its sign space); the dated
  // readings are dated in it.
  Text surveyYear;
  // Each output, registration and problem; problems that do not end the run must not end in
  // the plain completion text.
  RunReport report;
  // The data file as first read, decoded once for every stage.
  std::shared_ptr<const DataFileText> sourceText;
  RunMode mode;
  // When set, each stage keeps here what it reads, for a picture of the log.
  LogReading* reading = nullptr;

  // A reading of the data file from its top. The file is read the first time; throws FileError
  // when it cannot be.
  DataFile OpenDataFile();

  // Notes the files a section leaves unwritten; true when its count skips them.
  bool SkipsOutputs(const SectionCount& count, std::initializer_list<OutputFileId> files);
  // An output file of this run, empty; nothing is written before Commit.
  OutputFile Output(OutputFileId id) const;
  // Writes an output file whole, unless checking, and notes it with its lines.
  void Commit(OutputFile& out);
  // Notes a file the section had nothing for.
  void NoEntriesFor(OutputFileId id);

  bool Checking() const { return mode == RunMode::Check; }
  FileSystem& Files() { return session.files; }
  const Text& DataFolder() const { return session.dataFolder; }
};

}  // namespace koris
