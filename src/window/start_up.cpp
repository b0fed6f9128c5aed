#include "window/start_up.h"

#include "conversion/settings.h"
#include "run/messages.h"

namespace koris {

std::unique_ptr<Program> Program::Start(FileSystem& files, MessageBoxes& boxes,
                                        const std::filesystem::path& markerFolder,
                                        const Text& startFolder) {
  std::optional<Text> dataFolder = UsableDataFolder(files);
  if (!dataFolder) {
    boxes.ShowMessage(messages::kNoSetting, kOk, std::nullopt);
    return nullptr;
  }
  auto program = std::make_unique<Program>(files, boxes, markerFolder, std::move(*dataFolder));
  program->form.Load(startFolder);
  return program;
}

Program::Program(FileSystem& files, MessageBoxes& boxes, const std::filesystem::path& markerFolder,
                 Text dataFolder)
    : session(files, markerFolder, std::move(dataFolder)), form(session, boxes) {}

Text CurrentFolderInDriveForm(const DriveTable& drives) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (!error) {
    if (auto folder = drives.ToDriveForm(current)) return *folder;
  }
  return u"Z:\\";
}

}  // namespace koris
