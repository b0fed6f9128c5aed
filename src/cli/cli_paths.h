#pragma once
// The paths of the command line in the drive form that the run works with.
#include <string>

#include "platform/drives.h"

namespace koris::cli {

// A path in drive form stays exactly as given, as a user would type it into the window's boxes; a
// native path, absolute or relative to the current folder, is turned into drive form. A native
// path that no drive reaches stays as given, so the run reports it as it would any path it cannot
// use.
Text PathForRun(const DriveTable& drives, const std::string& argument);

}  // namespace koris::cli
