#pragma once
// The dialog at the density of the monitor it is on: lengths of the shared table, in twips, in
// that monitor's pixels, the font of its controls and the program's icon made for that density,
// and the move to a monitor of another density. The system's own rescaling of dialogs is off, as
// the places come from the table, not from dialog units.
//
// The system's per-monitor functions came with Windows 10; they are looked up, not linked, so
// the program starts on earlier versions too, where one density holds for every monitor.
#include <windows.h>

namespace koris {

// The density of the monitor window is on; before Windows 10 the system's one.
UINT WindowDpi(HWND window);
// A system metric (SM_CXVSCROLL and the like) at dpi.
int SystemMetric(int index, UINT dpi);
// The window's outer rectangle, at (0, 0), around a client area of width by height pixels at dpi.
RECT FrameAround(HWND window, int width, int height, UINT dpi);
// Makes font and gives it to every control of window, then deletes the font current held, which
// holds the new one after.
void ReplaceControlsFont(HWND window, const LOGFONTW& font, HFONT& current);

class DpiScale {
 public:
  DpiScale() = default;
  ~DpiScale();
  DpiScale(const DpiScale&) = delete;
  DpiScale& operator=(const DpiScale&) = delete;

  // Takes the dialog at the density of its monitor: its controls' font and the icon made for
  // it, and the window sized for a client area of width by height twips.
  void Attach(HINSTANCE instance, HWND dialog, int width, int height);
  // A length in twips, in pixels at the dialog's density.
  int Pixels(int twips) const;
  // WM_GETDPISCALEDSIZE (the window's size at the new density, so the system suggests a
  // rectangle that fits the client area exactly) and WM_DPICHANGED (the new density, the window
  // into the suggested rectangle, font and icon anew). True when the controls must be placed
  // again.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // The window's rectangle around the client area at dpi.
  RECT Frame(UINT dpi) const;
  void MakeFontAndIcon();

  HINSTANCE instance_ = nullptr;
  HWND dialog_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  int width_ = 0;
  int height_ = 0;
  // The controls' font as the dialog was made with it, and the density it was made for.
  LOGFONTW baseFont_{};
  UINT baseDpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT font_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
};

}  // namespace koris
