#include "window/win32/drawing_view.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>

#include "drawing/pixel_grid.h"
#include "window/drawing_fit.h"
#include "window/win32/dpi_scale.h"
#include "window/win32/drawing_painter.h"

namespace koris {
namespace {

constexpr wchar_t kClass[] = L"koris2nvDrawingView";

void RegisterOnce(HINSTANCE instance, WNDPROC proc) {
  static const bool registered = [&] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.style = CS_HREDRAW | CS_VREDRAW;
    type.lpfnWndProc = proc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClass;
    return RegisterClassExW(&type) != 0;
  }();
  static_cast<void>(registered);
}

}  // namespace

DrawingView::DrawingView(HINSTANCE instance, HWND parent, int id, const LogDrawing& drawing)
    : drawing_(drawing), dpi_(WindowDpi(parent)) {
  RegisterOnce(instance, Proc);
  CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"",
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

DrawingView::~DrawingView() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (buffer_ != nullptr) DeleteObject(buffer_);
}

LRESULT CALLBACK DrawingView::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* view =
        static_cast<DrawingView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    view->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  auto* view = reinterpret_cast<DrawingView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (view == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    view->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return view->Handle(message, wParam, lParam);
}

LRESULT DrawingView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the painting covers every pixel
    case WM_SIZE:
      Arrange();
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const SIZE client = Client();
      if (message == WM_VSCROLL) {
        ScrollTo(x_, Scrolled(SB_VERT, LOWORD(wParam), y_, client.cy));
      } else {
        ScrollTo(Scrolled(SB_HORZ, LOWORD(wParam), x_, client.cx), y_);
      }
      return 0;
    }
    case WM_MOUSEWHEEL:
      Wheel(wParam, lParam);
      return 0;
    case WM_MOUSEHWHEEL:
      ScrollTo(x_ + MulDiv(GET_WHEEL_DELTA_WPARAM(wParam), 3 * LineStep(), WHEEL_DELTA), y_);
      return 0;
    case WM_KEYDOWN: {
      const SIZE client = Client();
      switch (wParam) {
        case VK_UP:
          ScrollTo(x_, y_ - LineStep());
          return 0;
        case VK_DOWN:
          ScrollTo(x_, y_ + LineStep());
          return 0;
        case VK_LEFT:
          ScrollTo(x_ - LineStep(), y_);
          return 0;
        case VK_RIGHT:
          ScrollTo(x_ + LineStep(), y_);
          return 0;
        case VK_PRIOR:
          ScrollTo(x_, y_ - client.cy);
          return 0;
        case VK_NEXT:
          ScrollTo(x_, y_ + client.cy);
          return 0;
        case VK_HOME:
          ScrollTo(x_, 0);
          return 0;
        case VK_END:
          ScrollTo(x_, INT_MAX);
          return 0;
        default:
          return DefWindowProcW(window_, message, wParam, lParam);
      }
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

double DrawingView::ZoomScale() const { return ScaleAt(zoom_) * dpi_ / USER_DEFAULT_SCREEN_DPI; }

POINT DrawingView::Offset() const {
  const SIZE content = Content();
  const SIZE client = Client();
  const PixelPoint shown = ShownFrom({x_, y_}, {content.cx, content.cy}, {client.cx, client.cy});
  return {shown.x, shown.y};
}

SIZE DrawingView::Content() const {
  return {SheetPixels(drawing_.width, ZoomScale()), SheetPixels(drawing_.height, ZoomScale())};
}

SIZE DrawingView::Client() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {client.right, client.bottom};
}

int DrawingView::LineStep() const {
  return MulDiv(kLineStep, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

void DrawingView::SetZoom(int percent) {
  const SIZE client = Client();
  ZoomAbout(percent, {client.cx / 2, client.cy / 2});
}

void DrawingView::SetDpi(UINT dpi) {
  const SIZE client = Client();
  const POINT offset = Offset();
  const double before = ZoomScale();
  dpi_ = dpi;
  x_ = OffsetKeeping(offset.x, client.cx / 2, before, ZoomScale());
  y_ = OffsetKeeping(offset.y, client.cy / 2, before, ZoomScale());
  Arrange();
  InvalidateRect(window_, nullptr, FALSE);
}

void DrawingView::ZoomAbout(int percent, POINT at) {
  percent = ZoomWithinSteps(percent);
  if (percent == zoom_) return;
  const POINT offset = Offset();
  const double before = ZoomScale();
  zoom_ = percent;
  x_ = OffsetKeeping(offset.x, at.x, before, ZoomScale());
  y_ = OffsetKeeping(offset.y, at.y, before, ZoomScale());
  Arrange();
  InvalidateRect(window_, nullptr, FALSE);
}

void DrawingView::Wheel(WPARAM wParam, LPARAM lParam) {
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  const WORD keys = GET_KEYSTATE_WPARAM(wParam);
  if ((keys & MK_CONTROL) != 0) {
    const int percent = zoomWheel_.Turned(zoom_, delta);
    if (percent == zoom_) return;
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window_, &at);
    ZoomAbout(percent, at);
    SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), kDrawingZoomed),
                 reinterpret_cast<LPARAM>(window_));
    return;
  }
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  const bool sideways = (keys & MK_SHIFT) != 0;
  const SIZE client = Client();
  const int notch = lines == WHEEL_PAGESCROLL ? (sideways ? client.cx : client.cy)
                                              : static_cast<int>(lines) * LineStep();
  const int pixels = -MulDiv(delta, notch, WHEEL_DELTA);
  if (sideways) {
    ScrollTo(x_ + pixels, y_);
  } else {
    ScrollTo(x_, y_ + pixels);
  }
}

int DrawingView::Scrolled(int bar, int request, int offset, int page) const {
  switch (request) {
    case SB_LINEUP:
      return offset - LineStep();
    case SB_LINEDOWN:
      return offset + LineStep();
    case SB_PAGEUP:
      return offset - page;
    case SB_PAGEDOWN:
      return offset + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The position of 32 bits: the message's own has 16.
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(window_, bar, &info);
      return info.nTrackPos;
    }
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return INT_MAX;
    default:
      return offset;
  }
}

void DrawingView::ScrollTo(int x, int y) {
  const POINT before = Offset();
  x_ = x;
  y_ = y;
  Arrange();
  const POINT after = Offset();
  if (after.x != before.x || after.y != before.y) InvalidateRect(window_, nullptr, FALSE);
}

void DrawingView::Arrange() {
  const SIZE content = Content();
  // The room without the bars: which of them the drawing needs is decided anew each time, so a
  // view grown to hold the whole drawing loses the bars it had while smaller.
  const auto style = GetWindowLongPtrW(window_, GWL_STYLE);
  const int downBar = SystemMetric(SM_CXVSCROLL, dpi_);
  const int acrossBar = SystemMetric(SM_CYHSCROLL, dpi_);
  SIZE room = Client();
  if ((style & WS_VSCROLL) != 0) room.cx += downBar;
  if ((style & WS_HSCROLL) != 0) room.cy += acrossBar;
  const PixelSize page = PageOf({content.cx, content.cy}, {room.cx, room.cy}, {downBar, acrossBar});
  x_ = std::clamp(x_, 0, LargestOffset(content.cx, page.width));
  y_ = std::clamp(y_, 0, LargestOffset(content.cy, page.height));
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = static_cast<int>(content.cy) - 1;
  info.nPage = static_cast<UINT>(std::max(0, page.height));
  info.nPos = y_;
  // A page as large as the range hides the bar; showing or hiding one resizes the view, which
  // arranges it again to the same result.
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  info.nMax = static_cast<int>(content.cx) - 1;
  info.nPage = static_cast<UINT>(std::max(0, page.width));
  info.nPos = x_;
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
}

void DrawingView::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  const SIZE client = Client();
  if (client.cx > 0 && client.cy > 0) {
    if (buffer_ == nullptr || bufferSize_.cx != client.cx || bufferSize_.cy != client.cy) {
      if (buffer_ != nullptr) DeleteObject(buffer_);
      buffer_ = CreateCompatibleBitmap(dc, client.cx, client.cy);
      bufferSize_ = client;
    }
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, buffer_);
    const RECT all{0, 0, client.cx, client.cy};
    FillRect(memory, &all, GetSysColorBrush(COLOR_APPWORKSPACE));
    const POINT offset = Offset();
    PaintDrawing(memory, drawing_, {ZoomScale(), offset.x, offset.y, client.cx, client.cy});
    BitBlt(dc, 0, 0, client.cx, client.cy, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  EndPaint(window_, &paint);
}

}  // namespace koris
