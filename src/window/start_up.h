#pragma once
// Start-up: the DataFolder setting, the refusal without a usable one, and the loaded window.
#include <filesystem>
#include <memory>

#include "run/session.h"
#include "window/form1.h"

namespace koris {

class Program {
 public:
  // Reads the setting; without a DataFolder that names an existing folder it shows
  // " ZOVRIN の設定がありません." and returns nothing, so the program ends without a window.
  // Otherwise the window is loaded on startFolder (drive form), ready to show.
  static std::unique_ptr<Program> Start(FileSystem& files, MessageBoxes& boxes,
                                        const std::filesystem::path& markerFolder,
                                        const Text& startFolder);

  Program(FileSystem& files, MessageBoxes& boxes, const std::filesystem::path& markerFolder,
          Text dataFolder);

  Session session;
  Form1 form;
};

// The process's current folder in drive form.
Text CurrentFolderInDriveForm(const DriveTable& drives);

}  // namespace koris
