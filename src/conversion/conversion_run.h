#pragma once
// The operation behind the run button.
#include "run/run_host.h"
#include "run/session.h"

namespace koris {

enum class RunOutcome { Completed, CompletedWithProblems, EndedEarly };

RunOutcome ConversionRun(Session& session, RunHost& host);

}  // namespace koris
