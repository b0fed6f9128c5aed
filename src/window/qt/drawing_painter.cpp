#include "window/qt/drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>

#include "drawing/pixel_picture.h"
#include "window/qt/qt_text.h"

namespace koris {
namespace {

constexpr int kBeyond = PixelGrid::kBeyond;

QColor ColourOf(const Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

QFont FontOf(const PixelText& text) {
  QStringList families;
  for (const TextView family : kDrawingFontFamilies) families << ToQString(family);
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(text.pixelSize);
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

// Each shape of the picture with QPainter, antialiased where it is not whole pixels.
class ShapePainter {
 public:
  ShapePainter(QPainter& painter, const QRect& view)
      : painter_(painter),
        reach_(-kBeyond, -kBeyond, view.width() + 2 * kBeyond, view.height() + 2 * kBeyond) {}

  void operator()(const PixelFill& fill) {
    const PixelRect& pixels = fill.pixels;
    painter_.fillRect(
        QRect(pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top),
        ColourOf(fill.colour));
  }

  void operator()(const PixelPath& path) {
    if (path.fill) {
      Polygon(path);
    } else {
      Polyline(path);
    }
  }

  void operator()(const PixelCircle& circle) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(circle.fill));
    painter_.drawEllipse(At(circle.centre), circle.radius, circle.radius);
  }

  void operator()(const PixelText& text) {
    const QFont font = FontOf(text);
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
  static QPointF At(const DevicePoint& point) { return {point.x, point.y}; }

  static QPen PenOf(const PixelPath& path) {
    return QPen(ColourOf(path.stroke), path.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  }

  // Each segment that reaches the view, cut to it: a graph down a long log may join thousands.
  void Polyline(const PixelPath& path) {
    painter_.setPen(PenOf(path));
    const std::vector<DevicePoint>& points = path.points;
    const auto segment = [&](const DevicePoint& a, const DevicePoint& b) {
      QPointF from = At(a);
      QPointF to = At(b);
      if (ClipSegment(from, to, reach_)) painter_.drawLine(from, to);
    };
    if (points.size() == 1) segment(points[0], points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) segment(points[i - 1], points[i]);
    if (path.closed) segment(points.back(), points.front());
  }

  void Polygon(const PixelPath& path) {
    QPolygonF polygon;
    for (const DevicePoint& point : path.points) polygon << At(point);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(*path.fill));
    painter_.drawPolygon(polygon);
    painter_.setPen(PenOf(path));
    painter_.setBrush(Qt::NoBrush);
    if (path.closed) {
      painter_.drawPolygon(polygon);
    } else {
      painter_.drawPolyline(polygon);
    }
  }

  QPainter& painter_;
  QRectF reach_;
};

}  // namespace

std::size_t PaintDrawing(QPainter& painter, const LogDrawing& drawing, double zoom,
                         const QRect& view) {
  const PixelPicture picture =
      PictureOf(drawing, PixelGrid(zoom, view.left(), view.top(), view.width(), view.height()));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ShapePainter paint(painter, view);
  for (const PixelShape& shape : picture.shapes) std::visit(paint, shape);
  painter.restore();
  return picture.drawingShapesMet;
}

}  // namespace koris
