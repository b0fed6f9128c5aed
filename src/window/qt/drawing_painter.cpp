#include "window/qt/drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "window/qt/qt_text.h"

namespace koris {
namespace {

// A coordinate a hair below a whole pixel, left so by the sums that made it, counts as that pixel.
constexpr double kHair = 1e-6;
// Depths are read with a float's precision, so a boundary meant at 544 may come as 543.99998:
// coordinates are taken to two decimals, as the SVG file writes them, before they meet pixels.
constexpr double kPlaces = 100;
// How far beyond the part on view shapes are still drawn, in pixels: a stroke or a cap that
// starts outside it may reach in.
constexpr int kBeyond = 8;

QColor ColourOf(const Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

QFont FontOf(const DrawnText& text, double zoom) {
  QStringList families;
  for (const TextView family : kDrawingFontFamilies) families << ToQString(family);
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.size * zoom))));
  font.setBold(text.bold);
  return font;
}

// Liang and Barsky: the part of the segment from a to b inside box, if any.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  double enter = 0;
  double leave = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                      box.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  const QPointF from = a;
  a = from + enter * QPointF(dx, dy);
  b = from + leave * QPointF(dx, dy);
  return true;
}

class ShapePainter {
 public:
  ShapePainter(QPainter& painter, double zoom, const QRect& view)
      : painter_(painter),
        zoom_(zoom),
        view_(view),
        reach_(-kBeyond, -kBeyond, view.width() + 2 * kBeyond, view.height() + 2 * kBeyond) {}

  void operator()(const DrawnRect& rect) {
    if (rect.fill) {
      const int left = PixelX(rect.box.left);
      const int top = PixelY(rect.box.top);
      const QRect pixels(left, top, PixelX(rect.box.right) - left, PixelY(rect.box.bottom) - top);
      if (!pixels.isEmpty()) painter_.fillRect(pixels, ColourOf(*rect.fill));
    }
    if (!rect.stroke) return;
    const Box& b = rect.box;
    const Point corners[] = {{b.left, b.top},
                             {b.right, b.top},
                             {b.right, b.bottom},
                             {b.left, b.bottom},
                             {b.left, b.top}};
    for (int i = 1; i < 5; ++i) Band(corners[i - 1], corners[i], rect.strokeWidth, *rect.stroke);
  }

  void operator()(const DrawnPath& path) {
    const std::vector<Point>& points = path.points;
    if (points.empty()) return;
    const auto slanted = [](Point a, Point b) { return a.x != b.x && a.y != b.y; };
    const bool square = std::adjacent_find(points.begin(), points.end(), slanted) == points.end() &&
                        !(path.closed && slanted(points.back(), points.front()));
    if (path.fill) {
      Polygon(path);
    } else if (square) {
      for (std::size_t i = 1; i < points.size(); ++i) {
        Band(points[i - 1], points[i], path.strokeWidth, path.stroke);
      }
      if (path.closed) Band(points.back(), points.front(), path.strokeWidth, path.stroke);
    } else {
      Polyline(path);
    }
  }

  void operator()(const DrawnCircle& circle) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(circle.fill));
    painter_.drawEllipse(At(circle.centre), circle.radius * zoom_, circle.radius * zoom_);
  }

  void operator()(const DrawnText& text) {
    const QFont font = FontOf(text, zoom_);
    const QString shown = ToQString(text.text);
    QPointF at = At(text.at);
    if (text.anchor != TextAnchor::Start) {
      const double width = QFontMetricsF(font, painter_.device()).horizontalAdvance(shown);
      at.rx() -= text.anchor == TextAnchor::Middle ? width / 2 : width;
    }
    painter_.setFont(font);
    painter_.setPen(ColourOf(text.colour));
    painter_.drawText(at, shown);
  }

 private:
  static double Written(double at) { return std::round(at * kPlaces) / kPlaces; }
  double X(double x) const { return Written(x) * zoom_ - view_.left(); }
  double Y(double y) const { return Written(y) * zoom_ - view_.top(); }
  QPointF At(const Point& point) const { return {X(point.x), Y(point.y)}; }
  // The pixel that holds a coordinate on the painter, kept within reach so that a shape far
  // longer than the view stays within what the painter can hold.
  int Pixel(double at, int size) const {
    return static_cast<int>(
        std::clamp(std::floor(at + kHair), -2.0 * kBeyond, size + 2.0 * kBeyond));
  }
  int PixelX(double x) const { return Pixel(X(x), view_.width()); }
  int PixelY(double y) const { return Pixel(Y(y), view_.height()); }
  // A stroke as wide as it is at this zoom, at least one pixel so a zoomed-out line stays seen.
  double PenWidth(double strokeWidth) const { return std::max(1.0, strokeWidth * zoom_); }

  // A line across or down the page as whole pixels: width rows (or columns) about the pixel
  // that holds it, reaching as far past each end as a square cap, so corners close.
  void Band(Point from, Point to, double strokeWidth, const Colour& colour) {
    const int width = static_cast<int>(std::lround(PenWidth(strokeWidth)));
    const int half = width / 2;
    const int left = std::min(PixelX(from.x), PixelX(to.x)) - half;
    const int right = std::max(PixelX(from.x), PixelX(to.x)) - half + width;
    const int top = std::min(PixelY(from.y), PixelY(to.y)) - half;
    const int bottom = std::max(PixelY(from.y), PixelY(to.y)) - half + width;
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ColourOf(colour));
  }

  QPen PenOf(const Colour& colour, double strokeWidth) const {
    return QPen(ColourOf(colour), PenWidth(strokeWidth), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
  }

  // Each segment that reaches the view, cut to it: a graph down a long log may join thousands.
  void Polyline(const DrawnPath& path) {
    painter_.setPen(PenOf(path.stroke, path.strokeWidth));
    const std::vector<Point>& points = path.points;
    const auto segment = [&](const Point& a, const Point& b) {
      QPointF from = At(a);
      QPointF to = At(b);
      if (ClipSegment(from, to, reach_)) painter_.drawLine(from, to);
    };
    if (points.size() == 1) segment(points[0], points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) segment(points[i - 1], points[i]);
    if (path.closed) segment(points.back(), points.front());
  }

  // Filled as SVG fills it, the shape closed whether or not its outline is.
  void Polygon(const DrawnPath& path) {
    QPolygonF polygon;
    for (const Point& point : path.points) polygon << At(point);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(*path.fill));
    painter_.drawPolygon(polygon);
    painter_.setPen(PenOf(path.stroke, path.strokeWidth));
    painter_.setBrush(Qt::NoBrush);
    if (path.closed) {
      painter_.drawPolygon(polygon);
    } else {
      painter_.drawPolyline(polygon);
    }
  }

  QPainter& painter_;
  double zoom_;
  QRect view_;
  QRectF reach_;
};

}  // namespace

std::size_t PaintDrawing(QPainter& painter, const LogDrawing& drawing, double zoom,
                         const QRect& view) {
  const Box seen{(view.left() - kBeyond) / zoom, (view.top() - kBeyond) / zoom,
                 (view.right() + 1 + kBeyond) / zoom, (view.bottom() + 1 + kBeyond) / zoom};
  const std::vector<const DrawnShape*> shapes = ShapesMeeting(drawing, seen);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ShapePainter paint(painter, zoom, view);
  for (const DrawnShape* shape : shapes) std::visit(paint, *shape);
  painter.restore();
  return shapes.size();
}

}  // namespace koris
