#include "window/win32/save_dialog.h"

#include <string>

#include "window/win32/file_dialog.h"
#include "window/win32/win32_text.h"
#include "window/window_texts.h"

namespace koris {

std::optional<std::filesystem::path> ChooseSvgFile(HWND owner,
                                                   const std::filesystem::path& proposed) {
  return RunFileDialog(CLSID_FileSaveDialog, owner, [&](IFileDialog& dialog) {
    const std::wstring typeName = ToWide(window_texts::kSvgFiles);
    const COMDLG_FILTERSPEC type{typeName.c_str(), L"*.svg"};
    dialog.SetFileTypes(1, &type);
    dialog.SetDefaultExtension(L"svg");
    dialog.SetFileName(proposed.filename().c_str());
    IShellItem* folder = nullptr;
    if (proposed.has_parent_path() &&
        SUCCEEDED(SHCreateItemFromParsingName(proposed.parent_path().c_str(), nullptr,
                                              IID_PPV_ARGS(&folder)))) {
      dialog.SetFolder(folder);
      folder->Release();
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.GetOptions(&options);
    dialog.SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT);
  });
}

}  // namespace koris
