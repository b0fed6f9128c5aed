#pragma once
// The paths of the command line in the drive form that the run works with.
#include <string>

#include "platform/drives.h"

namespace koris::cli {

// A data file given natively (absolute or relative) or in drive form.
Text SourceForRun(const DriveTable& drives, const std::string& argument);

// The destination exactly as a user would type it into the destination box; only a native
// absolute path is first turned into drive form.
Text DestinationForRun(const DriveTable& drives, const std::string& argument);

}  // namespace koris::cli
