#pragma once
// The system's print dialog, which asks for the printer and its paper.
#include <windows.h>

#include <functional>

namespace koris {

// Asks, owned by owner, for the printer to print on: its device context, which the caller
// deletes (DeleteDC), or nullptr when cancelled.
using PrinterChooser = std::function<HDC(HWND owner)>;

// The system's print dialog with the default printer's paper set to A4.
HDC ChoosePrinter(HWND owner);

}  // namespace koris
