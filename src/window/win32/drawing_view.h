#pragma once
// The scrolling view of a drawing: a child window that paints the part on view through a buffer
// of its own size (never one of the drawing's), scrolls by its bars, the wheel and the keys, and
// zooms by Ctrl and the wheel about the point under the pointer. A zoom it makes itself reaches
// its parent as WM_COMMAND with kDrawingZoomed, as a control's notification does.
#include <windows.h>

#include "drawing/log_drawing.h"
#include "window/drawing_zoom.h"

namespace koris {

inline constexpr WORD kDrawingZoomed = 1;

class DrawingView {
 public:
  DrawingView(HINSTANCE instance, HWND parent, int id, const LogDrawing& drawing);
  ~DrawingView();
  DrawingView(const DrawingView&) = delete;
  DrawingView& operator=(const DrawingView&) = delete;

  HWND Window() const { return window_; }
  // In percent of full size at the monitor's density.
  int ZoomPercent() const { return zoom_; }
  // The zoom set, the drawing's point at the view's centre kept there.
  void SetZoom(int percent);
  // The monitor's density changed: the same zoom at the new density.
  void SetDpi(UINT dpi);
  // Pixels of the scaled drawing per unit.
  double ZoomScale() const;
  // The drawing's pixel at the view's top left corner (negative beside a narrower drawing).
  POINT Offset() const;
  // The wheel as WM_MOUSEWHEEL brings it, also when it reached the parent first.
  void Wheel(WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  // The zoom set, the point at (client pixels) kept in place.
  void ZoomAbout(int percent, POINT at);
  // The offsets kept within the scaled drawing, and both bars set to match.
  void Arrange();
  void ScrollTo(int x, int y);
  // A scroll bar's request (SB_LINEDOWN and the like) as the new offset along that bar.
  int Scrolled(int bar, int request, int offset, int page) const;
  SIZE Content() const;
  SIZE Client() const;
  int LineStep() const;

  HWND window_ = nullptr;
  const LogDrawing& drawing_;
  int zoom_ = kFullSize;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  int x_ = 0;
  int y_ = 0;
  ZoomWheel zoomWheel_;
  // The buffer that painting goes through, kept while the view's size stays.
  HBITMAP buffer_ = nullptr;
  SIZE bufferSize_{0, 0};
};

}  // namespace koris
