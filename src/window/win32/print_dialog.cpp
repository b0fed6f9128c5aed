#include "window/win32/print_dialog.h"

#include <commdlg.h>

namespace koris {
namespace {

// The dialog's global blocks, freed however it ends.
struct DialogBlocks {
  PRINTDLGW& dialog;
  ~DialogBlocks() {
    if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  }
};

// The default printer's settings, their paper made A4, as the dialog opens on them.
void StartOnA4(PRINTDLGW& dialog) {
  dialog.Flags = PD_RETURNDEFAULT;
  if (!PrintDlgW(&dialog) || dialog.hDevMode == nullptr) return;
  if (auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode))) {
    mode->dmPaperSize = DMPAPER_A4;
    mode->dmFields |= DM_PAPERSIZE;
    GlobalUnlock(dialog.hDevMode);
  }
}

}  // namespace

HDC ChoosePrinter(HWND owner) {
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  const DialogBlocks blocks{dialog};
  StartOnA4(dialog);
  // The pages are the sheet's own: no range or selection to choose.
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!PrintDlgW(&dialog)) return nullptr;
  return dialog.hDC;
}

}  // namespace koris
