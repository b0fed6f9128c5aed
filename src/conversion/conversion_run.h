#pragma once
// The operation behind the run button, and the check that goes the same road writing nothing.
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
// The outputs are those of any destination; only CNT.TXT carries it.
RunReport CheckRun(Session& session, const Text& source);

}  // namespace koris
