#include "support/machine.h"

namespace koris::test {

TestMachine::TestMachine()
    : driveC(scratch / "c"), dataFolder(driveC / "DATA"), programFolder(scratch / "prog") {
  std::filesystem::create_directories(dataFolder);
  std::filesystem::create_directories(programFolder);
  // The program folder has a drive of its own, as the marker is made through the drive form.
  drives =
      std::make_unique<DriveTable>(DriveTable::FromRoots({{u'C', driveC}, {u'P', programFolder}}));
  files = std::make_unique<DiskFileSystem>(*drives);
  session = std::make_unique<Session>(*files, programFolder, u"C:\\DATA\\");
}

}  // namespace koris::test
