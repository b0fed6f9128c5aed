#include "window/win32/drawing_window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "drawing/pixel_grid.h"
#include "window/drawing_fit.h"
#include "window/drawing_zoom.h"
#include "window/win32/dpi_scale.h"
#include "window/win32/drawing_view.h"
#include "window/win32/form1_ids.h"
#include "window/win32/sheet_printer.h"
#include "window/win32/win32_text.h"
#include "window/window_texts.h"

namespace koris {
namespace {

constexpr wchar_t kClass[] = L"koris2nvDrawing";
// The program's icon: the first of the resources of every koris2nv program.
constexpr WORD kProgramIcon = 1;

// The row of buttons above the view, in pixels at the default density.
constexpr int kMargin = 6;
constexpr int kButtonHeight = 26;
constexpr int kSaveWidth = 110;
constexpr int kPrintWidth = 80;
constexpr int kZoomWidth = 60;
constexpr int kZoomShownWidth = 110;

struct Button {
  int id;
  const char16_t* caption;
  int width;
  // Space before it, beyond the margin between any two.
  int gap;
};

constexpr std::array<Button, 5> kButtons = {{
    {IDC_DRAWING_SAVE, window_texts::kSaveSvg, kSaveWidth, 0},
    {IDC_DRAWING_PRINT, window_texts::kPrint, kPrintWidth, 0},
    {IDC_DRAWING_ZOOM_OUT, window_texts::kZoomOut, kZoomWidth, 18},
    {IDC_DRAWING_ZOOM_ACTUAL, window_texts::kZoomActual, kZoomWidth, 0},
    {IDC_DRAWING_ZOOM_IN, window_texts::kZoomIn, kZoomWidth, 0},
}};

void RegisterOnce(HINSTANCE instance, WNDPROC proc) {
  static const bool registered = [&] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = proc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
    type.lpszClassName = kClass;
    return RegisterClassExW(&type) != 0;
  }();
  static_cast<void>(registered);
}

class DrawingWindow {
 public:
  DrawingWindow(HINSTANCE instance, HWND owner, const DrawingToShow& shown,
                const SvgFileChooser& chooseFile, const PrinterChooser& choosePrinter)
      : owner_(owner), shown_(shown), chooseFile_(chooseFile), choosePrinter_(choosePrinter) {
    RegisterOnce(instance, Proc);
    // Made on the owner's monitor, so it takes that monitor's density from the start.
    const RECT work = WorkArea();
    CreateWindowExW(0, kClass, ToWide(shown.title).c_str(),
                    (WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX) | WS_CLIPCHILDREN, work.left, work.top,
                    320, 240, owner, nullptr, instance, this);
    for (const Button& button : kButtons) {
      CreateWindowExW(0, L"BUTTON", ToWide(button.caption).c_str(),
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, window_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(button.id)), instance, nullptr);
    }
    CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, 0, 0, 0, 0, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_DRAWING_ZOOM)), instance,
                    nullptr);
    view_ = std::make_unique<DrawingView>(instance, window_, IDC_DRAWING_VIEW, shown.drawing);
    dpi_ = WindowDpi(window_);
    MakeFont();
    SizeForMonitor();
    ShowZoom();
  }
  ~DrawingWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
  }
  DrawingWindow(const DrawingWindow&) = delete;
  DrawingWindow& operator=(const DrawingWindow&) = delete;

  void Run() {
    const bool disabling = owner_ != nullptr && IsWindowEnabled(owner_);
    if (disabling) EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(view_->Window());
    MSG message;
    while (!closed_) {
      const BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == 0) {
        // The program is ending: its own loop must see that too.
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      if (got < 0) break;
      if (!IsDialogMessageW(window_, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    // The owner enabled before this window goes, so the system activates it, not another
    // program.
    if (disabling) EnableWindow(owner_, TRUE);
    DestroyWindow(window_);
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* self =
          static_cast<DrawingWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      self->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<DrawingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
      return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
      case WM_SIZE:
        Layout();
        return 0;
      case WM_ACTIVATE:
        // A window that is no dialog keeps no focus of its own: the control that had it gets it
        // back, so the wheel and the keys reach the view again after a message box.
        if (LOWORD(wParam) == WA_INACTIVE) {
          const HWND focus = GetFocus();
          if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
        } else if (view_ != nullptr) {
          SetFocus(focus_ != nullptr && IsWindow(focus_) ? focus_ : view_->Window());
        }
        return 0;
      case WM_MOUSEWHEEL:
        // From a button under the pointer or with the focus: the view scrolls all the same.
        if (view_ != nullptr) view_->Wheel(wParam, lParam);
        return 0;
      case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {Pixels(550), Pixels(200)};
        return 0;
      }
      case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        MakeFont();
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        view_->SetDpi(dpi_);
        Layout();
        return 0;
      }
      case WM_CLOSE:
        closed_ = true;
        // Wakes the loop, which may wait for a message still.
        PostMessageW(window_, WM_NULL, 0, 0);
        return 0;
      default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
  }

  void Command(int id, int code) {
    switch (id) {
      case IDC_DRAWING_SAVE:
        if (code != BN_CLICKED) return;
        if (const auto path = chooseFile_(window_, shown_.proposed)) shown_.save(*path);
        return;
      case IDC_DRAWING_PRINT:
        if (code == BN_CLICKED) Print();
        return;
      case IDC_DRAWING_ZOOM_OUT:
      case IDC_DRAWING_ZOOM_ACTUAL:
      case IDC_DRAWING_ZOOM_IN:
        if (code != BN_CLICKED) return;
        view_->SetZoom(id == IDC_DRAWING_ZOOM_ACTUAL ? kFullSize
                       : id == IDC_DRAWING_ZOOM_IN   ? ZoomedIn(view_->ZoomPercent())
                                                     : ZoomedOut(view_->ZoomPercent()));
        ShowZoom();
        return;
      case IDC_DRAWING_VIEW:
        if (code == kDrawingZoomed) ShowZoom();
        return;
      case IDCANCEL:
        // Escape, as in a dialog.
        SendMessageW(window_, WM_CLOSE, 0, 0);
        return;
      default:
        return;
    }
  }

  // The sheet's pages as both windows print them, on the paper the print dialog chose; a box over
  // this window when the printer fails. A sheet that could not be laid out was said so by the one
  // who lays it out.
  void Print() {
    const HDC printer = choosePrinter_(window_);
    if (printer == nullptr) return;
    const std::optional<PagedSheet> sheet = shown_.pages(WindowPrintSetup(PaperOf(printer)));
    const bool printed = !sheet || PrintPages(printer, shown_.title, *sheet);
    DeleteDC(printer);
    if (!printed) {
      MessageBoxW(window_, ToWide(window_texts::kPrintFailed).c_str(),
                  ToWide(window_texts::kApplicationTitle).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
  }

  int Pixels(int atDefault) const {
    return MulDiv(atDefault, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  }

  HWND Control(int id) const { return GetDlgItem(window_, id); }

  // The dialogs' font at this density.
  void MakeFont() {
    LOGFONTW font{};
    font.lfHeight = -MulDiv(9, static_cast<int>(dpi_), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    const wchar_t face[] = L"MS UI Gothic";
    std::copy(std::begin(face), std::end(face), font.lfFaceName);
    const HFONT previous = font_;
    font_ = CreateFontIndirectW(&font);
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    if (previous != nullptr) DeleteObject(previous);
  }

  int BarHeight() const { return Pixels(kMargin + kButtonHeight + kMargin); }

  void Layout() {
    if (view_ == nullptr) return;
    RECT client;
    GetClientRect(window_, &client);
    int x = Pixels(kMargin);
    for (const Button& button : kButtons) {
      x += Pixels(button.gap);
      SetWindowPos(Control(button.id), nullptr, x, Pixels(kMargin), Pixels(button.width),
                   Pixels(kButtonHeight), SWP_NOZORDER | SWP_NOACTIVATE);
      x += Pixels(button.width + kMargin);
    }
    SetWindowPos(Control(IDC_DRAWING_ZOOM), nullptr, x, Pixels(kMargin), Pixels(kZoomShownWidth),
                 Pixels(kButtonHeight), SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(view_->Window(), nullptr, 0, BarHeight(), client.right,
                 std::max(0, static_cast<int>(client.bottom) - BarHeight()),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The work area of the owner's monitor, or of the main monitor without an owner.
  RECT WorkArea() const {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(owner_ != nullptr ? MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST)
                                      : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    return monitor.rcWork;
  }

  // Centred on the monitor, as FirstWindowSize says.
  void SizeForMonitor() {
    const double scale = view_->ZoomScale();
    const int edges = 2 * SystemMetric(SM_CXEDGE, dpi_);
    const RECT frame =
        FrameAround(window_, SheetPixels(shown_.drawing.width, scale) + edges,
                    BarHeight() + SheetPixels(shown_.drawing.height, scale) + edges, dpi_);
    const RECT work = WorkArea();
    const PixelSize outer =
        FirstWindowSize({frame.right - frame.left, frame.bottom - frame.top},
                        {work.right - work.left, work.bottom - work.top},
                        {SystemMetric(SM_CXVSCROLL, dpi_), SystemMetric(SM_CYHSCROLL, dpi_)});
    SetWindowPos(window_, nullptr, work.left + (work.right - work.left - outer.width) / 2,
                 work.top + (work.bottom - work.top - outer.height) / 2, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void ShowZoom() {
    const int zoom = view_->ZoomPercent();
    SetWindowTextW(Control(IDC_DRAWING_ZOOM), ToWide(window_texts::ZoomShown(zoom)).c_str());
    const ZoomButtons enabled = ZoomButtonsAt(zoom);
    EnableControl(IDC_DRAWING_ZOOM_OUT, enabled.out);
    EnableControl(IDC_DRAWING_ZOOM_IN, enabled.in);
  }

  void EnableControl(int id, bool enabled) {
    const HWND control = Control(id);
    // A button that goes grey with the focus would leave the keyboard nowhere.
    if (!enabled && GetFocus() == control) SetFocus(view_->Window());
    EnableWindow(control, enabled);
  }

  HWND owner_;
  const DrawingToShow& shown_;
  const SvgFileChooser& chooseFile_;
  const PrinterChooser& choosePrinter_;
  HWND window_ = nullptr;
  std::unique_ptr<DrawingView> view_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT font_ = nullptr;
  // The control with the focus when the window was last left.
  HWND focus_ = nullptr;
  bool closed_ = false;
};

}  // namespace

void ShowDrawingWindow(HINSTANCE instance, HWND owner, const DrawingToShow& shown,
                       const SvgFileChooser& chooseFile, const PrinterChooser& choosePrinter) {
  DrawingWindow window(instance, owner, shown, chooseFile, choosePrinter);
  window.Run();
}

}  // namespace koris
