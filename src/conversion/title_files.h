#pragma once
// "Titl01.txt" and "Titl02.txt".
#include <optional>

#include "run/run_context.h"

namespace koris {

// Guards its own work: a failure ends the routine and comes back as the message for the user,
// and the run goes on.
std::optional<Text> WriteTitleFiles(FileSystem& files, const TitleValues& titles, TextView folder);

}  // namespace koris
