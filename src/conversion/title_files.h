#pragma once
// The title files Titl01.txt and Titl02.txt.
#include <optional>
#include <vector>

#include "run/header_slots.h"
#include "run/run_context.h"

namespace koris {

// Each slot's text at its number, place 0 unused.
struct TitleValues {
  std::vector<Text> titl01 = std::vector<Text>(kTitl01Slots + 1);
  std::vector<Text> titl02 = std::vector<Text>(kTitl02Slots + 1);

  Text& operator[](Titl01Slot slot) { return titl01[IndexOf(slot)]; }
  Text& operator[](Titl02Slot slot) { return titl02[IndexOf(slot)]; }
  const Text& operator[](Titl01Slot slot) const { return titl01[IndexOf(slot)]; }
  const Text& operator[](Titl02Slot slot) const { return titl02[IndexOf(slot)]; }
};

// Into the run's output folder ("\" added when its prefix lacks one). Guards its own work: a
// failure ends the routine and comes back as the problem for the user, and the run goes on.
std::optional<RunProblem> WriteTitleFiles(RunContext& ctx, const TitleValues& titles);

}  // namespace koris
