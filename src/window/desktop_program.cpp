#include "window/desktop_program.h"

#include "platform/utility_library.h"

namespace koris {

DesktopProgram::DesktopProgram() : drives_(DriveTable::OfThisSystem()), files_(drives_) {}

bool DesktopProgram::Start() {
  program_ = Program::Start(files_, boxes_, MarkerFolder(), CurrentFolderInDriveForm(drives_));
  if (!program_) return false;
  boxes_.SetParent(&program_->form);
  return true;
}

}  // namespace koris
