#pragma once
// The operation behind the run button, the check that goes the same road writing nothing, and the
// dictionary report.
#include <variant>

#include "run/dictionary_report.h"
#include "run/log_reading.h"
#include "run/run_host.h"
#include "run/run_report.h"
#include "run/session.h"

namespace koris {

// The box a run that ends early shows its problem in: a plain one where the source file is
// missing, a warning for every other stop.
BoxKind StopBox(const RunProblem& problem);

// The run with what it did: each output file, each name registered, each problem shown.
RunReport ConversionRun(Session& session, RunHost& host);

// What a run of the data file would do, through the same stages: reads the data file, the tables
// and both dictionaries (under the dictionary lock, released at the end) and writes nothing.
// The outputs are those of any destination; only CNT.TXT carries it. With reading, each stage
// keeps there what it read.
RunReport CheckRun(Session& session, const Text& source, LogReading* reading = nullptr);

// What the soil-name dictionary of the data folder holds, read under the dictionary lock as a run
// reads it; nothing is written. A report that cannot be made (another run holds the lock past the
// wait, a file cannot be read) comes back as the problem that stopped it.
std::variant<DictionaryReport, RunProblem> DictionaryRun(Session& session);

}  // namespace koris
