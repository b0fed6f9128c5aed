#include "window/desktop_program.h"

#include "conversion/settings.h"
#include "platform/utility_library.h"

namespace koris {

DesktopProgram::DesktopProgram() : drives_(DriveTable::OfThisSystem()), files_(drives_) {}

bool DesktopProgram::Start(Form1View& view, const std::vector<std::filesystem::path>& sources) {
  program_ = Program::Start(files_, view, UsableDataFolder(files_), MarkerFolder(),
                            CurrentFolderInDriveForm(drives_), sources);
  return program_ != nullptr;
}

}  // namespace koris
