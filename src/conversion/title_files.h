#pragma once
// The title files Titl01.txt and Titl02.txt.
#include <optional>
#include <vector>

#include "run/run_context.h"

namespace koris {

struct TitleValues {
  std::vector<Text> titl01 = std::vector<Text>(24);  // slots 1..23
  std::vector<Text> titl02 = std::vector<Text>(42);  // slots 1..41
};

// Into the run's output folder ("\" added when its prefix lacks one). Guards its own work: a
// failure ends the routine and comes back as the problem for the user, and the run goes on.
std::optional<RunProblem> WriteTitleFiles(RunContext& ctx, const TitleValues& titles);

}  // namespace koris
