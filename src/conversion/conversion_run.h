#pragma once
// The operation behind the run button.
#include "conversion/run_host.h"
#include "conversion/session.h"

namespace koris {

enum class RunOutcome { Completed, CompletedWithProblems, EndedEarly };

RunOutcome ConversionRun(Session& session, RunHost& host);

}  // namespace koris
