#include "window/start_up.h"

#include "run/messages.h"

namespace koris {

std::unique_ptr<Program> Program::Start(FileSystem& files, Form1View& view,
                                        std::optional<Text> dataFolder,
                                        const std::filesystem::path& markerFolder,
                                        const Text& startFolder) {
  if (!dataFolder) {
    view.ShowMessage(messages::kNoSetting, BoxKind::Plain, std::nullopt);
    return nullptr;
  }
  auto program = std::make_unique<Program>(files, view, markerFolder, std::move(*dataFolder));
  program->presenter.Load(startFolder);
  return program;
}

Program::Program(FileSystem& files, Form1View& view, const std::filesystem::path& markerFolder,
                 Text dataFolder)
    : session(files, markerFolder, std::move(dataFolder)), presenter(session, view) {}

Text CurrentFolderInDriveForm(const DriveTable& drives) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (!error) {
    if (auto folder = drives.ToDriveForm(current)) return *folder;
  }
  return u"Z:\\";
}

}  // namespace koris
