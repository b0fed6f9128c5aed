#pragma once
// A machine for window tests: drive C: in a scratch folder, the settings folder pointed at by
// XDG_CONFIG_HOME, the process's current folder C:\WORK, and message boxes the test answers.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/drives.h"
#include "platform/file_system.h"
#include "support/scratch.h"
#include "support/scripted_boxes.h"
#include "window/start_up.h"

namespace koris::test {

class WindowMachine {
 public:
  WindowMachine();
  ~WindowMachine();

  // Writes the settings file with these bytes.
  void WriteSettings(const std::string& bytes) const;
  // Copies the bundled sample data folder to C:\DATA.
  void CopySampleData() const;
  // Start-up as the program runs it; nothing after the refusal.
  std::unique_ptr<Program> Start(FaultInjector* faults = nullptr);

  ScratchFolder scratch;
  std::filesystem::path driveC;
  std::filesystem::path settingsFolder;
  ScriptedBoxes boxes;
  std::unique_ptr<DriveTable> drives;
  std::unique_ptr<FileSystem> files;

 private:
  std::filesystem::path previousFolder_;
  std::optional<std::string> previousConfigHome_;
};

}  // namespace koris::test
