#include "window_machine.h"

#include <cstdlib>

#include "platform/utility_library.h"

namespace koris::test {

WindowMachine::WindowMachine()
    : driveC(scratch / "c"), previousFolder_(std::filesystem::current_path()) {
  if (const char* home = std::getenv("XDG_CONFIG_HOME")) previousConfigHome_ = home;
  setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
  settingsFolder = SystemFolder();
  std::filesystem::create_directories(settingsFolder / "dosdevices");
  std::filesystem::create_directories(driveC / "DATA");
  std::filesystem::create_directories(scratch / "prog");
  std::filesystem::create_directories(driveC / "WORK" / "SUB");
  std::filesystem::create_directory_symlink(driveC, settingsFolder / "dosdevices" / "c:");
  for (const char* name :
       {"WORK/a.jdf", "WORK/B.JDF", "WORK/c.txt", "WORK/SUB/deep.jdf", "ROOT.jdf"}) {
    WriteBytes(driveC / name, "$Z 0\r\n");
  }
  std::filesystem::current_path(driveC / "WORK");
}

WindowMachine::~WindowMachine() {
  std::filesystem::current_path(previousFolder_);
  if (previousConfigHome_) {
    setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

void WindowMachine::WriteSettings(const std::string& bytes) const {
  WriteBytes(settingsFolder / "ZovrinV5.ini", bytes);
}

void WindowMachine::CopySampleData() const {
  std::filesystem::copy(std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples" / "data",
                        driveC / "DATA", std::filesystem::copy_options::recursive);
}

std::unique_ptr<Program> WindowMachine::Start(FaultInjector* faults) {
  drives = std::make_unique<DriveTable>(DriveTable::FromSettingsFolder(settingsFolder));
  files = std::make_unique<FileSystem>(*drives, faults);
  return Program::Start(*files, boxes, scratch / "prog", CurrentFolderInDriveForm(*drives));
}

}  // namespace koris::test
