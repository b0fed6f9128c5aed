#include "window/qt/drawing_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "drawing/pixel_grid.h"
#include "window/drawing_fit.h"
#include "window/qt/drawing_painter.h"

namespace koris {

DrawingView::DrawingView(const LogDrawing& drawing, QWidget* parent)
    : QAbstractScrollArea(parent), drawing_(drawing) {
  setObjectName("DrawingView");
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setSingleStep(kLineStep);
  verticalScrollBar()->setSingleStep(kLineStep);
  UpdateScrollRanges();
}

QPoint DrawingView::Middle() const { return viewport()->rect().center(); }

QPoint DrawingView::Offset() const {
  const QSize content = ContentSize();
  const PixelPoint shown =
      ShownFrom({horizontalScrollBar()->value(), verticalScrollBar()->value()},
                {content.width(), content.height()}, {viewport()->width(), viewport()->height()});
  return {shown.x, shown.y};
}

void DrawingView::SetZoom(int percent) { SetZoom(percent, Middle()); }

void DrawingView::SetZoom(int percent, QPoint anchor) {
  percent = ZoomWithinSteps(percent);
  if (percent == percent_) return;
  const QPoint offset = Offset();
  const int x = OffsetKeeping(offset.x(), anchor.x(), percent_, percent);
  const int y = OffsetKeeping(offset.y(), anchor.y(), percent_, percent);
  percent_ = percent;
  UpdateScrollRanges();
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  viewport()->update();
  if (onZoomChanged_) onZoomChanged_();
}

void DrawingView::ZoomIn(QPoint anchor) { SetZoom(ZoomedIn(percent_), anchor); }

void DrawingView::ZoomOut(QPoint anchor) { SetZoom(ZoomedOut(percent_), anchor); }

QSize DrawingView::ContentSize() const {
  return {SheetPixels(drawing_.width, ZoomScale()), SheetPixels(drawing_.height, ZoomScale())};
}

QSize DrawingView::sizeHint() const {
  const int frame = 2 * frameWidth();
  return ContentSize() + QSize(frame, frame);
}

QSize DrawingView::ShownSize() const {
  const QSize content = ContentSize();
  const QSize room = maximumViewportSize();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const PixelSize page =
      PageOf({content.width(), content.height()}, {room.width(), room.height()}, {bar, bar});
  return {page.width, page.height};
}

void DrawingView::UpdateScrollRanges() {
  const QSize content = ContentSize();
  const QSize shown = ShownSize();
  horizontalScrollBar()->setRange(0, LargestOffset(content.width(), shown.width()));
  horizontalScrollBar()->setPageStep(shown.width());
  verticalScrollBar()->setRange(0, LargestOffset(content.height(), shown.height()));
  verticalScrollBar()->setPageStep(shown.height());
}

void DrawingView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  const QPoint offset = Offset();
  painter.fillRect(exposed, palette().color(QPalette::Dark));
  const QRect page = QRect(QPoint(0, 0), ContentSize()).translated(-offset) & exposed;
  if (page.isEmpty()) return;
  painter.setClipRect(page);
  painter.translate(page.topLeft());
  PaintDrawing(painter, drawing_, ZoomScale(), page.translated(offset));
}

void DrawingView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

void DrawingView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

void DrawingView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  SetZoom(wheel_.Turned(percent_, event->angleDelta().y()), event->position().toPoint());
}

}  // namespace koris
