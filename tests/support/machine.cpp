#include "support/machine.h"

namespace koris::test {

TestMachine::TestMachine()
    : driveC(scratch / "c"), dataFolder(driveC / "DATA"), programFolder(scratch / "prog") {
  std::filesystem::create_directories(dataFolder);
  std::filesystem::create_directories(programFolder);
  const auto settings = scratch / "settings";
  std::filesystem::create_directories(settings / "dosdevices");
  std::filesystem::create_directory_symlink(driveC, settings / "dosdevices" / "c:");
  drives = std::make_unique<DriveTable>(DriveTable::FromSettingsFolder(settings));
  files = std::make_unique<FileSystem>(*drives);
  session = std::make_unique<Session>(*files, programFolder, u"C:\\DATA\\");
}

}  // namespace koris::test
