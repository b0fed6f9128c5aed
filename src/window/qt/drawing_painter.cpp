#include "window/qt/drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "drawing/pixel_grid.h"
#include "window/qt/qt_text.h"

namespace koris {
namespace {

constexpr int kBeyond = PixelGrid::kBeyond;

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
  ShapePainter(QPainter& painter, const PixelGrid& grid, const QRect& view)
      : painter_(painter),
        grid_(grid),
        reach_(-kBeyond, -kBeyond, view.width() + 2 * kBeyond, view.height() + 2 * kBeyond) {}

  void operator()(const DrawnRect& rect) {
    if (rect.fill) Fill(grid_.Fill(rect.box), *rect.fill);
    if (!rect.stroke) return;
    for (const auto& [from, to] : SidesOf(rect.box)) {
      Band(from, to, rect.strokeWidth, *rect.stroke);
    }
  }

  void operator()(const DrawnPath& path) {
    const std::vector<Point>& points = path.points;
    if (points.empty()) return;
    if (path.fill) {
      Polygon(path);
    } else if (RunsSquare(path)) {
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
    painter_.drawEllipse(At(circle.centre), circle.radius * grid_.Scale(),
                         circle.radius * grid_.Scale());
  }

  void operator()(const DrawnText& text) {
    const QFont font = FontOf(text, grid_.Scale());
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
  QPointF At(const Point& point) const { return {grid_.X(point.x), grid_.Y(point.y)}; }

  void Fill(const PixelRect& pixels, const Colour& colour) {
    if (pixels.Empty()) return;
    painter_.fillRect(
        QRect(pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top),
        ColourOf(colour));
  }

  void Band(Point from, Point to, double strokeWidth, const Colour& colour) {
    Fill(grid_.Band(from, to, strokeWidth), colour);
  }

  QPen PenOf(const Colour& colour, double strokeWidth) const {
    return QPen(ColourOf(colour), grid_.PenWidth(strokeWidth), Qt::SolidLine, Qt::RoundCap,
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
  PixelGrid grid_;
  QRectF reach_;
};

}  // namespace

std::size_t PaintDrawing(QPainter& painter, const LogDrawing& drawing, double zoom,
                         const QRect& view) {
  const PixelGrid grid(zoom, view.left(), view.top(), view.width(), view.height());
  const std::vector<const DrawnShape*> shapes = ShapesMeeting(drawing, grid.Reach());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ShapePainter paint(painter, grid, view);
  for (const DrawnShape* shape : shapes) std::visit(paint, *shape);
  painter.restore();
  return shapes.size();
}

}  // namespace koris
