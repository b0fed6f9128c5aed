#pragma once
// "Titl01.txt" and "Titl02.txt".
#include <optional>

#include "run/run_context.h"

namespace koris {

// Into the run's output folder ("\" added when its prefix lacks one). Guards its own work: a
// failure ends the routine and comes back as the problem for the user, and the run goes on.
std::optional<RunProblem> WriteTitleFiles(RunContext& ctx);

}  // namespace koris
