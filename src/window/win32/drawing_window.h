#pragma once
// The window that shows a log's drawing: modal as a dialog is (its owner disabled while it runs
// a loop of its own), sized for the monitor it opens on, with the buttons that save, print and
// zoom above the scrolling view, laid out at that monitor's density.
#include <windows.h>

#include <filesystem>
#include <functional>

#include "drawing/log_drawing.h"
#include "platform/text.h"
#include "window/form1_view.h"
#include "window/win32/print_dialog.h"
#include "window/win32/save_dialog.h"

namespace koris {

struct DrawingToShow {
  TextView title;
  const LogDrawing& drawing;
  // Where the save dialog opens: the log's folder and a name.
  const std::filesystem::path& proposed;
  // Saves the drawing into the file chosen.
  const std::function<void(const std::filesystem::path&)>& save;
  // The sheet on pages for the paper the print dialog chose.
  const SheetPages& pages;
};

// Returns when the user closes the window.
void ShowDrawingWindow(HINSTANCE instance, HWND owner, const DrawingToShow& shown,
                       const SvgFileChooser& chooseFile, const PrinterChooser& choosePrinter);

}  // namespace koris
