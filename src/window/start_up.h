#pragma once
// Start-up: the refusal without a usable DataFolder, and the loaded window.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "run/session.h"
#include "window/form1_presenter.h"

namespace koris {

class Program {
 public:
  // Without a DataFolder (the setting, when it names an existing folder) it shows
  // " ZOVRIN の設定がありません." and offers to choose one, which is written to the user's
  // settings file; declined, it returns nothing: the program ends and the window is never shown.
  // Otherwise the window is loaded on startFolder (drive form) and shown, with sources (native
  // paths, as the window's command line names them) opened with it.
  static std::unique_ptr<Program> Start(FileSystem& files, Form1View& view,
                                        std::optional<Text> dataFolder,
                                        const std::filesystem::path& markerFolder,
                                        const Text& startFolder,
                                        const std::vector<std::filesystem::path>& sources = {});

  Program(FileSystem& files, Form1View& view, const std::filesystem::path& markerFolder,
          Text dataFolder);

  Session session;
  Form1Presenter presenter;
};

// The process's current folder in drive form.
Text CurrentFolderInDriveForm(const DriveTable& drives);

}  // namespace koris
