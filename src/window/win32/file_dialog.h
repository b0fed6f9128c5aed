#pragma once
// The system's file dialog, run once: the folder dialog of a first start and the drawing's save
// dialog share it.
#include <windows.h>
// After windows.h, which it needs.
#include <shobjidl.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace koris {

// Shows the dialog of dialogClass (CLSID_FileOpenDialog, CLSID_FileSaveDialog) owned by owner,
// after prepare has set it up; the file-system path the user chose, or nothing when cancelled.
std::optional<std::filesystem::path> RunFileDialog(
    REFCLSID dialogClass, HWND owner, const std::function<void(IFileDialog&)>& prepare);

}  // namespace koris
