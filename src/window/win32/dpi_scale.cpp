#include "window/win32/dpi_scale.h"

#include "window/form1_layout.h"
#include "window/win32/window_class.h"

namespace koris {

namespace {

// A function of user32.dll when this version of Windows has it, else nullptr.
template <typename Function>
Function* User32(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  // Through the generic function type, which converts to any other without a warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

// A length in twips in pixels at dpi: 15 twips to a pixel at the default density.
int ScaledPixels(int twips, UINT dpi) {
  return MulDiv(twips, static_cast<int>(dpi), form1::kTwipsPerPixel * USER_DEFAULT_SCREEN_DPI);
}

HICON ProgramIcon(HINSTANCE instance, int width, int height, UINT dpi) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                       SystemMetric(width, dpi), SystemMetric(height, dpi), 0));
}

// Shows made as the window's icon of that kind and keeps it; the one shown before is no longer
// used then.
void SetIcon(HWND window, WPARAM kind, HICON& kept, HICON made) {
  SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(made));
  if (kept != nullptr) DestroyIcon(kept);
  kept = made;
}

}  // namespace

UINT WindowDpi(HWND window) {
  static const auto perWindow = User32<decltype(GetDpiForWindow)>("GetDpiForWindow");
  if (perWindow != nullptr) return perWindow(window);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

int SystemMetric(int index, UINT dpi) {
  static const auto perDpi = User32<decltype(GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
  return perDpi != nullptr ? perDpi(index, dpi) : GetSystemMetrics(index);
}

RECT FrameAround(HWND window, int width, int height, UINT dpi) {
  RECT frame{0, 0, width, height};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const auto extended = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  static const auto perDpi = User32<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
  if (perDpi != nullptr) {
    perDpi(&frame, style, FALSE, extended, dpi);
  } else {
    AdjustWindowRectEx(&frame, style, FALSE, extended);
  }
  return frame;
}

void ReplaceControlsFont(HWND window, const LOGFONTW& font, HFONT& current) {
  const HFONT previous = current;
  current = CreateFontIndirectW(&font);
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(current), TRUE);
  }
  if (previous != nullptr) DeleteObject(previous);
}

DpiScale::~DpiScale() {
  // The dialog is gone by now: nothing uses them.
  if (font_ != nullptr) DeleteObject(font_);
  for (const HICON icon : {bigIcon_, smallIcon_}) {
    if (icon != nullptr) DestroyIcon(icon);
  }
}

void DpiScale::Attach(HINSTANCE instance, HWND dialog, int width, int height) {
  instance_ = instance;
  dialog_ = dialog;
  width_ = width;
  height_ = height;
  dpi_ = WindowDpi(dialog);
  static const auto dialogBehaviour =
      User32<decltype(SetDialogDpiChangeBehavior)>("SetDialogDpiChangeBehavior");
  if (dialogBehaviour != nullptr) dialogBehaviour(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
  // The dialog manager made the font for the density the dialog was made at.
  const auto made = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  GetObjectW(made, sizeof baseFont_, &baseFont_);
  baseDpi_ = dpi_;
  MakeFontAndIcon();
  const RECT frame = Frame(dpi_);
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int DpiScale::Pixels(int twips) const { return ScaledPixels(twips, dpi_); }

bool DpiScale::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT dpi = LOWORD(wParam);
  if (message == WM_GETDPISCALEDSIZE) {
    const RECT frame = Frame(dpi);
    *reinterpret_cast<SIZE*>(lParam) = {frame.right - frame.left, frame.bottom - frame.top};
    SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
    return false;
  }
  if (message != WM_DPICHANGED) return false;
  dpi_ = dpi;
  const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(dialog_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  MakeFontAndIcon();
  return true;
}

RECT DpiScale::Frame(UINT dpi) const {
  return FrameAround(dialog_, ScaledPixels(width_, dpi), ScaledPixels(height_, dpi), dpi);
}

void DpiScale::MakeFontAndIcon() {
  LOGFONTW scaled = baseFont_;
  scaled.lfHeight = MulDiv(baseFont_.lfHeight, static_cast<int>(dpi_), static_cast<int>(baseDpi_));
  ReplaceControlsFont(dialog_, scaled, font_);

  // The title bar shows the small icon, the task bar and Alt+Tab the big one.
  SetIcon(dialog_, ICON_BIG, bigIcon_, ProgramIcon(instance_, SM_CXICON, SM_CYICON, dpi_));
  SetIcon(dialog_, ICON_SMALL, smallIcon_, ProgramIcon(instance_, SM_CXSMICON, SM_CYSMICON, dpi_));
}

}  // namespace koris
