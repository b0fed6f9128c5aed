#include "window/start_up.h"

#include <chrono>

#include "conversion/settings.h"
#include "platform/codec.h"
#include "platform/path_text.h"
#include "run/messages.h"
#include "text/drive_path.h"
#include "window/window_texts.h"

namespace koris {
namespace {

// A folder the program can make its dictionary in: a file made there and dropped again leaves
// nothing behind.
bool CanWriteInto(FileSystem& files, const Text& folder) {
  try {
    files.CreateWhole(folder + u"KISHITU.TXT");
    return true;
  } catch (const FileError&) {
    return false;
  }
}

// The data folder the user chooses and the settings file now names, or nothing when the user
// declines, cancels or the settings file cannot be written.
std::optional<Text> ChooseDataFolder(FileSystem& files, Form1View& view) {
  if (view.ShowMessage(window_texts::kOfferDataFolder, BoxKind::YesNoQuestion, std::nullopt) !=
      BoxAnswer::Yes) {
    return std::nullopt;
  }
  for (;;) {
    const std::optional<std::filesystem::path> native =
        view.ChooseFolder(window_texts::kChooseDataFolder);
    if (!native) return std::nullopt;
    std::optional<Text> folder = files.Drives().ToDriveForm(*native);
    if (folder) *folder = drive_path::AsFolder(*folder);
    // The settings file holds the folder in code page 932: a name it cannot carry is refused.
    if (!folder || DecodeCp932(EncodeCp932(*folder)) != *folder || !CanWriteInto(files, *folder)) {
      view.ShowMessage(window_texts::DataFolderNotWritable(folder.value_or(TextFromPath(*native))),
                       BoxKind::Exclamation, std::nullopt);
      continue;
    }
    try {
      WriteDataFolderSetting(files, *folder);
    } catch (const FileError& error) {
      view.ShowMessage(messages::FileFailure(error), BoxKind::Exclamation, std::nullopt);
      return std::nullopt;
    }
    return folder;
  }
}

}  // namespace

std::unique_ptr<Program> Program::Start(FileSystem& files, Form1View& view,
                                        std::optional<Text> dataFolder,
                                        const std::filesystem::path& markerFolder,
                                        const Text& startFolder,
                                        const std::vector<std::filesystem::path>& sources) {
  if (!dataFolder) {
    view.ShowMessage(messages::kNoSetting, BoxKind::Plain, std::nullopt);
    dataFolder = ChooseDataFolder(files, view);
    if (!dataFolder) return nullptr;
  }
  auto program = std::make_unique<Program>(files, view, markerFolder, std::move(*dataFolder));
  program->presenter.Load(startFolder);
  if (!sources.empty()) program->presenter.SourcesOpened(sources, std::chrono::steady_clock::now());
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
