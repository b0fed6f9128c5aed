#pragma once
// The window program as the desktop starts it, whichever toolkit draws it: the drives and the
// setting of this user, and the window loaded on the process's current folder.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/disk_file_system.h"
#include "platform/drives.h"
#include "window/start_up.h"

namespace koris {

class DesktopProgram {
 public:
  DesktopProgram();

  // Starts the program on view with the sources its command line names (native paths). False
  // when start-up refused to load the window (its message has been shown); otherwise the view is
  // shown and reports to Presenter().
  bool Start(Form1View& view, const std::vector<std::filesystem::path>& sources = {});
  Form1Presenter& Presenter() { return program_->presenter; }

 private:
  DriveTable drives_;
  DiskFileSystem files_;
  std::unique_ptr<Program> program_;
};

}  // namespace koris
