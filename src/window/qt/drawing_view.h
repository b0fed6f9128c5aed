#pragma once
// A drawing of a log on view, scrolled and zoomed. It keeps its own scroll ranges instead of a
// widget as tall as the drawing: a long log at 400 % is taller than any widget may be.
#include <QAbstractScrollArea>
#include <functional>

#include "drawing/log_drawing.h"
#include "window/drawing_zoom.h"

namespace koris {

class DrawingView : public QAbstractScrollArea {
 public:
  // drawing stays the caller's and must outlive the view.
  DrawingView(const LogDrawing& drawing, QWidget* parent);

  // In percent of full size, one of the steps (window/drawing_zoom.h).
  int ZoomPercent() const { return percent_; }
  // Pixels of the zoomed drawing per unit.
  double ZoomScale() const { return ScaleAt(percent_); }
  // Zooms to percent (kept within the steps), the point of the drawing at anchor (in the
  // viewport) staying there.
  void SetZoom(int percent, QPoint anchor);
  // The same about the middle of the viewport.
  void SetZoom(int percent);
  // To the next step up or down, as the buttons and the wheel do.
  void ZoomIn(QPoint anchor);
  void ZoomOut(QPoint anchor);
  QPoint Middle() const;
  // The drawing's pixel at the viewport's top left corner (negative beside a narrower drawing).
  QPoint Offset() const;

  // Called after each change of the zoom.
  void OnZoomChanged(std::function<void()> handler) { onZoomChanged_ = std::move(handler); }

  // The whole drawing at its zoom, without scroll bars.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  // Ctrl and the wheel zoom about the pointer; the wheel alone scrolls.
  void wheelEvent(QWheelEvent* event) override;

 private:
  QSize ContentSize() const;
  // The viewport's size once the scroll bars the drawing needs stand beside it: the viewport's
  // own size lags, and a bar that one size needed would keep itself there.
  QSize ShownSize() const;
  void UpdateScrollRanges();

  const LogDrawing& drawing_;
  int percent_ = kFullSize;
  ZoomWheel wheel_;
  std::function<void()> onZoomChanged_;
};

}  // namespace koris
