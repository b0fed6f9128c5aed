#pragma once
// koris2nv-cli --draw SOURCE... FOLDER: a delivery's sheets, with the progress on a terminal and
// the summary on stdout.
#include <vector>

#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "run/session.h"

namespace koris::cli {

// Whether --draw is a delivery's: several sources, or a folder among them.
bool IsDelivery(const FileSystem& files, const std::vector<Text>& sources);

// The exit status: 0 every sheet written, 1 any not, 2 a FOLDER that is a file.
int DrawDeliverySheets(Session& session, const Options& options, const std::vector<Text>& sources,
                       const Text& folder, const CallWorld& world);

}  // namespace koris::cli
