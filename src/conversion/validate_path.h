#pragma once
// Checks the destination folder text and brings it into the form "X:\name\...\".
#include "platform/drives.h"
#include "run/run_host.h"

namespace koris {

// Rewrites path in place as far as the checks get. Shows its own message only for a path whose
// second byte is not ":". Makes the path's drive the current drive from that check on.
bool ValidatePath(Text& path, DriveTable& drives, MessageBoxes& boxes);

}  // namespace koris
