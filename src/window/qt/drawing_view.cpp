#include "window/qt/drawing_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/pixel_grid.h"
#include "window/qt/drawing_painter.h"

namespace koris {
namespace {

constexpr std::array<double, 11> kZoomSteps = {0.25, 0.33, 0.5, 0.67, 0.75, 1, 1.25, 1.5, 2, 3, 4};
// A zoom this close to a step is that step.
constexpr double kSameZoom = 1e-9;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;
// Pixels a click on a scroll bar's arrow moves.
constexpr int kScrollStep = 20;

}  // namespace

DrawingView::DrawingView(const LogDrawing& drawing, QWidget* parent)
    : QAbstractScrollArea(parent), drawing_(drawing) {
  setObjectName("DrawingView");
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setSingleStep(kScrollStep);
  verticalScrollBar()->setSingleStep(kScrollStep);
  UpdateScrollRanges();
}

QPoint DrawingView::Middle() const { return viewport()->rect().center(); }

void DrawingView::SetZoom(double zoom) { SetZoom(zoom, Middle()); }

void DrawingView::SetZoom(double zoom, QPoint anchor) {
  zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  if (zoom == zoom_) return;
  const QPointF seen(horizontalScrollBar()->value() + anchor.x(),
                     verticalScrollBar()->value() + anchor.y());
  const QPointF kept = seen / zoom_ * zoom;
  zoom_ = zoom;
  UpdateScrollRanges();
  horizontalScrollBar()->setValue(static_cast<int>(std::lround(kept.x() - anchor.x())));
  verticalScrollBar()->setValue(static_cast<int>(std::lround(kept.y() - anchor.y())));
  viewport()->update();
  if (onZoomChanged_) onZoomChanged_();
}

void DrawingView::ZoomIn(QPoint anchor) {
  const auto next = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                 [&](double step) { return step > zoom_ + kSameZoom; });
  if (next != kZoomSteps.end()) SetZoom(*next, anchor);
}

void DrawingView::ZoomOut(QPoint anchor) {
  const auto next = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                 [&](double step) { return step < zoom_ - kSameZoom; });
  if (next != kZoomSteps.rend()) SetZoom(*next, anchor);
}

QSize DrawingView::ContentSize() const {
  return {SheetPixels(drawing_.width, zoom_), SheetPixels(drawing_.height, zoom_)};
}

QSize DrawingView::sizeHint() const {
  const int frame = 2 * frameWidth();
  return ContentSize() + QSize(frame, frame);
}

QSize DrawingView::ShownSize() const {
  const QSize content = ContentSize();
  const QSize room = maximumViewportSize();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool across = content.width() > room.width();
  const bool down =
      content.height() > room.height() || (across && content.height() > room.height() - bar);
  across = across || (down && content.width() > room.width() - bar);
  return {room.width() - (down ? bar : 0), room.height() - (across ? bar : 0)};
}

void DrawingView::UpdateScrollRanges() {
  const QSize content = ContentSize();
  const QSize shown = ShownSize();
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - shown.width()));
  horizontalScrollBar()->setPageStep(shown.width());
  verticalScrollBar()->setRange(0, std::max(0, content.height() - shown.height()));
  verticalScrollBar()->setPageStep(shown.height());
}

void DrawingView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  painter.fillRect(exposed, palette().color(QPalette::Dark));
  const QRect page = QRect(QPoint(0, 0), ContentSize()).translated(-scrolled) & exposed;
  if (page.isEmpty()) return;
  painter.setClipRect(page);
  painter.translate(page.topLeft());
  PaintDrawing(painter, drawing_, zoom_, page.translated(scrolled));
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
  // A touchpad turns in small amounts: they add up to a notch before the zoom moves a step.
  wheelTurned_ += event->angleDelta().y();
  const QPoint anchor = event->position().toPoint();
  for (; wheelTurned_ >= kNotch; wheelTurned_ -= kNotch) ZoomIn(anchor);
  for (; wheelTurned_ <= -kNotch; wheelTurned_ += kNotch) ZoomOut(anchor);
}

}  // namespace koris
