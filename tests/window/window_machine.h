#pragma once
// A machine for window tests on every system: drive C: in a scratch folder with a data folder
// C:\DATA\, a few logs under C:\WORK and the program's folder C:\PROG; the process's current
// folder is kept as it was around each test (the window changes it).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/drives.h"
#include "support/faulty_file_system.h"
#include "support/scratch.h"
#include "window/start_up.h"

namespace koris::test {

class WindowMachine {
 public:
  WindowMachine()
      : driveC(scratch / "c"),
        previousFolder_(std::filesystem::current_path()),
        examples_(
            std::filesystem::absolute(std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples")) {
    std::filesystem::create_directories(driveC / "DATA");
    std::filesystem::create_directories(driveC / "PROG");
    std::filesystem::create_directories(driveC / "WORK" / "SUB");
    for (const char* name :
         {"WORK/a.jdf", "WORK/B.JDF", "WORK/c.txt", "WORK/SUB/deep.jdf", "ROOT.jdf"}) {
      WriteBytes(driveC / name, "$Z 0\r\n");
    }
  }
  ~WindowMachine() { std::filesystem::current_path(previousFolder_); }
  WindowMachine(const WindowMachine&) = delete;
  WindowMachine& operator=(const WindowMachine&) = delete;

  // The bundled sample: its data folder as C:\DATA and its log as C:\WORK\sample.jdf.
  void CopySample() const {
    std::filesystem::copy(examples_ / "data", driveC / "DATA",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(examples_ / "sample.jdf", driveC / "WORK" / "sample.jdf");
  }

  // Start-up on view with C:\WORK as the current folder; moreDrives are further drives by their
  // roots (a root that is no folder is a drive that is not ready); sources as the window's command
  // line names them.
  std::unique_ptr<Program> Start(Form1View& view,
                                 std::map<char16_t, std::filesystem::path> moreDrives = {},
                                 test::FaultInjector* faults = nullptr,
                                 std::optional<Text> dataFolder = Text(u"C:\\DATA\\"),
                                 const std::vector<std::filesystem::path>& sources = {}) {
    moreDrives[u'C'] = driveC;
    drives = std::make_unique<DriveTable>(DriveTable::FromRoots(moreDrives));
    files = std::make_unique<test::FaultyFileSystem>(*drives, faults);
    return Program::Start(*files, view, std::move(dataFolder), driveC / "PROG", u"C:\\WORK",
                          sources);
  }

  ScratchFolder scratch;
  std::filesystem::path driveC;
  std::unique_ptr<DriveTable> drives;
  std::unique_ptr<FileSystem> files;

 private:
  std::filesystem::path previousFolder_;
  std::filesystem::path examples_;
};

}  // namespace koris::test
