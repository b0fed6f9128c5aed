#pragma once
// What one run did, or what a check found it would do: each output file, each soil name the
// dictionary gained, each problem. Front ends show it; nothing in it is written to disk.
#include <array>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "run/output_files.h"

namespace koris {

enum class RunOutcome { Completed, CompletedWithProblems, EndedEarly };

enum class OutputState {
  Written,         // with its lines (a negative count writes the file empty)
  SectionMissing,  // no marker line for its section
  CountZero,       // the marker's count is 0
  NoEntries,       // the section holds no entry the file would carry
  NotReached,      // the run ended before the file's turn, or its writing failed
  NotImported,     // the source is an exchange file, which has nothing its section would hold
};

struct OutputReport {
  OutputFileId id = OutputFileId::Cnt;
  OutputState state = OutputState::NotReached;
  long long lines = 0;
  bool negativeCount = false;

  TextView File() const { return FileNameOf(id); }
  char16_t Section() const { return SectionOf(id); }
};

enum class NameSource { CopiedFromExtension, NewCode };

struct RegisteredName {
  Text name;
  Text code;
  NameSource source = NameSource::NewCode;
};

// What kind of stop a problem is, which decides the box that shows it: a missing source is told
// as information, every other stop as a warning.
enum class ProblemKind { NoSource, Fault };

// What a problem that lets the run go on is about, so that a batch can count its problems by kind.
enum class ProblemTopic {
  Other,
  RecordLeftOut,     // a record of the exchange file that could not be read, not written
  UnreadableDate,    // a date written as no date
  YearOutOfRange,    // a year the era year cannot carry
  NoCp932Form,       // a character written as the program's stand-in
  LayerWithoutName,  // a layer whose name is under no known element
  NotANumber,        // a value of the header that is no number, left empty
  WaterBelowHole,    // a water level below the bottom of the hole, or a mark for no water
};

// A problem as the run showed it, with what it names: the file, and for a fault in the data file
// the section and the line.
struct RunProblem {
  Text message;
  Text file;
  char16_t section = 0;  // 0 when no section
  long long line = 0;    // 0 when no line
  ProblemKind kind = ProblemKind::Fault;
  ProblemTopic topic = ProblemTopic::Other;
};

struct RunReport {
  RunOutcome outcome = RunOutcome::EndedEarly;
  bool checkOnly = false;  // what a run would do; nothing was written
  Text source;
  Text destination;
  std::array<OutputReport, kOutputFiles.size()> outputs;  // in the order the run writes them
  std::vector<RegisteredName> registered;
  // The codes below 4000 left for new names, when the run registered names and fewer than 100
  // are left.
  std::optional<long long> codesLeft;
  std::vector<RunProblem> problems;

  // A report with every output file not reached yet.
  static RunReport Begun(Text source, Text destination, bool checkOnly);
  // The entry of one output file.
  OutputReport& Output(OutputFileId id) { return outputs[IndexOf(id)]; }
  const OutputReport& Output(OutputFileId id) const { return outputs[IndexOf(id)]; }
};

}  // namespace koris
