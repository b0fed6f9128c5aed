#include "window/win32/save_dialog.h"

#include <shobjidl.h>

#include <string>

#include "window/win32/win32_text.h"
#include "window/window_texts.h"

namespace koris {

std::optional<std::filesystem::path> ChooseSvgFile(HWND owner,
                                                   const std::filesystem::path& proposed) {
  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::optional<std::filesystem::path> chosen;
  IFileSaveDialog* dialog = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(&dialog)))) {
    const std::wstring typeName = ToWide(window_texts::kSvgFiles);
    const COMDLG_FILTERSPEC type{typeName.c_str(), L"*.svg"};
    dialog->SetFileTypes(1, &type);
    dialog->SetDefaultExtension(L"svg");
    dialog->SetFileName(proposed.filename().c_str());
    IShellItem* folder = nullptr;
    if (proposed.has_parent_path() &&
        SUCCEEDED(SHCreateItemFromParsingName(proposed.parent_path().c_str(), nullptr,
                                              IID_PPV_ARGS(&folder)))) {
      dialog->SetFolder(folder);
      folder->Release();
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT);
    IShellItem* item = nullptr;
    if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&item))) {
      PWSTR path = nullptr;
      if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        chosen = std::filesystem::path(path);
        CoTaskMemFree(path);
      }
      item->Release();
    }
    dialog->Release();
  }
  if (SUCCEEDED(started)) CoUninitialize();
  return chosen;
}

}  // namespace koris
