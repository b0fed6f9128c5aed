/*
 * Shows a shell file dialog set up by prepare, and returns the file-system path chosen, or nothing
 * when creating, showing or reading the path fails.
 */
#include "window/win32/file_dialog.h"

namespace koris {

std::optional<std::filesystem::path> RunFileDialog(
    REFCLSID dialogClass, HWND owner, const std::function<void(IFileDialog&)>& prepare) {
  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::optional<std::filesystem::path> chosen;
  IFileDialog* dialog = nullptr;
  if (SUCCEEDED(
          CoCreateInstance(dialogClass, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
    prepare(*dialog);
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
  // Balanced only on success: S_FALSE, for an apartment already open on this thread, counts as
  // success and needs the call too.
  if (SUCCEEDED(started)) CoUninitialize();
  return chosen;
}

}  // namespace koris
