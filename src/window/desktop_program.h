#pragma once
// The window program as the desktop starts it: the drives and the setting of this user, real
// message boxes, and the window loaded on the process's current folder.
#include <memory>

#include "platform/drives.h"
#include "platform/file_system.h"
#include "window/qt_message_boxes.h"
#include "window/start_up.h"

namespace koris {

class DesktopProgram {
 public:
  DesktopProgram();

  // False when start-up refused to load the window (its message has been shown).
  bool Start();
  Form1& Window() { return program_->form; }

 private:
  DriveTable drives_;
  FileSystem files_;
  QtMessageBoxes boxes_;
  std::unique_ptr<Program> program_;
};

}  // namespace koris
