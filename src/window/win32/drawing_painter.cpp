#include "window/win32/drawing_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "window/win32/win32_text.h"

namespace koris {
namespace {

// A coordinate a hair below a whole pixel, left so by the sums that made it, counts as that pixel.
constexpr double kHair = 1e-6;
// Depths are read with a float's precision, so a boundary meant at 544 may come as 543.99998:
// coordinates are taken to the two decimals the SVG file writes before they meet pixels, as the
// Qt window's painter takes them, so both windows put a line on the same row.
constexpr double kPlaces = 100;
// How far beyond the part on view shapes are still drawn, in pixels: a stroke or a cap that
// starts outside it may reach in.
constexpr int kBeyond = 8;

double Written(double at) { return std::round(at * kPlaces) / kPlaces; }

COLORREF ColourRef(const Colour& colour) { return RGB(colour.red, colour.green, colour.blue); }

// The first of the drawing's font families this system has, or none: the system then takes a
// Japanese face of its own for the character set.
const std::wstring& DrawingFace() {
  static const std::wstring face = [] {
    const HDC screen = GetDC(nullptr);
    std::wstring found;
    for (const TextView family : kDrawingFontFamilies) {
      LOGFONTW wanted{};
      wanted.lfCharSet = DEFAULT_CHARSET;
      const std::wstring name = ToWide(family);
      std::copy(name.begin(), name.end(), wanted.lfFaceName);
      bool has = false;
      EnumFontFamiliesExW(
          screen, &wanted,
          [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
            *reinterpret_cast<bool*>(data) = true;
            return 0;
          },
          reinterpret_cast<LPARAM>(&has), 0);
      if (has) {
        found = name;
        break;
      }
    }
    ReleaseDC(nullptr, screen);
    return found;
  }();
  return face;
}

// Paints the shapes of one viewport; the fonts it makes live until it ends.
class Painter {
 public:
  Painter(HDC dc, const DrawingViewport& view) : dc_(dc), view_(view), saved_(SaveDC(dc)) {
    SetBkMode(dc_, TRANSPARENT);
    SetPolyFillMode(dc_, WINDING);
  }
  ~Painter() {
    RestoreDC(dc_, saved_);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The sheet the drawing stands on.
  void Sheet(const LogDrawing& drawing) {
    Fill(PixelX(0), PixelY(0), PixelX(drawing.width), PixelY(drawing.height), RGB(255, 255, 255));
  }

  void operator()(const DrawnRect& rect) {
    const Box& b = rect.box;
    if (rect.fill) {
      Fill(PixelX(b.left), PixelY(b.top), PixelX(b.right), PixelY(b.bottom), ColourRef(*rect.fill));
    }
    if (!rect.stroke) return;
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
      Outline(path, path.closed);
    }
  }

  void operator()(const DrawnCircle& circle) {
    const HBRUSH brush = CreateSolidBrush(ColourRef(circle.fill));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    // Without a pen the system leaves out the right and bottom edge of the box.
    const POINT from = At({circle.centre.x - circle.radius, circle.centre.y - circle.radius});
    const POINT to = At({circle.centre.x + circle.radius, circle.centre.y + circle.radius});
    Ellipse(dc_, from.x, from.y, to.x + 1, to.y + 1);
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
  }

  void operator()(const DrawnText& text) {
    const int height = static_cast<int>(std::lround(text.size * view_.scale));
    if (height <= 0 || text.text.empty()) return;
    SelectObject(dc_, FontOf(height, text.bold));
    SetTextColor(dc_, ColourRef(text.colour));
    UINT align = TA_BASELINE | TA_NOUPDATECP;
    if (text.anchor == TextAnchor::Start) align |= TA_LEFT;
    if (text.anchor == TextAnchor::Middle) align |= TA_CENTER;
    if (text.anchor == TextAnchor::End) align |= TA_RIGHT;
    SetTextAlign(dc_, align);
    const std::wstring shown = ToWide(text.text);
    const POINT at = At(text.at);
    TextOutW(dc_, at.x, at.y, shown.c_str(), static_cast<int>(shown.size()));
  }

 private:
  double X(double x) const { return Written(x) * view_.scale - view_.left; }
  double Y(double y) const { return Written(y) * view_.scale - view_.top; }
  // The pixel that holds a point, however far off the view: for the system's lines, which it cuts
  // to the view itself.
  POINT At(const Point& point) const {
    return {static_cast<LONG>(std::floor(X(point.x) + kHair)),
            static_cast<LONG>(std::floor(Y(point.y) + kHair))};
  }
  // The pixel that holds a coordinate, kept within reach of the view: a rectangle of a long log
  // may begin millions of pixels before it.
  static int Pixel(double at, int size) {
    return static_cast<int>(
        std::clamp(std::floor(at + kHair), -2.0 * kBeyond, size + 2.0 * kBeyond));
  }
  int PixelX(double x) const { return Pixel(X(x), view_.width); }
  int PixelY(double y) const { return Pixel(Y(y), view_.height); }
  // A stroke as wide as it is at this scale, at least one pixel so a zoomed-out line stays seen.
  int PenWidth(double strokeWidth) const {
    return std::max(1, static_cast<int>(std::lround(strokeWidth * view_.scale)));
  }

  // A line across or down the page as whole pixels: width rows (or columns) about the pixel that
  // holds it, reaching as far past each end as a square cap, so corners close. A layer boundary
  // so lands on the row of its depth at any scale.
  void Band(Point from, Point to, double strokeWidth, const Colour& colour) {
    const int width = PenWidth(strokeWidth);
    const int half = width / 2;
    Fill(std::min(PixelX(from.x), PixelX(to.x)) - half,
         std::min(PixelY(from.y), PixelY(to.y)) - half,
         std::max(PixelX(from.x), PixelX(to.x)) - half + width,
         std::max(PixelY(from.y), PixelY(to.y)) - half + width, ColourRef(colour));
  }

  void Fill(int left, int top, int right, int bottom, COLORREF colour) {
    const RECT pixels{left, top, right, bottom};
    if (left >= right || top >= bottom) return;
    SetDCBrushColor(dc_, colour);
    FillRect(dc_, &pixels, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  // Slanted lines with the system's pen, round at the ends and joins as the Qt window draws them.
  void Outline(const DrawnPath& path, bool closed) {
    std::vector<POINT> points;
    points.reserve(path.points.size() + 1);
    for (const Point& point : path.points) points.push_back(At(point));
    if (closed) points.push_back(points.front());
    const int width = PenWidth(path.strokeWidth);
    const LOGBRUSH brush{BS_SOLID, ColourRef(path.stroke), 0};
    const HPEN pen = width == 1
                         ? CreatePen(PS_SOLID, 1, brush.lbColor)
                         : ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                        static_cast<DWORD>(width), &brush, 0, nullptr);
    const HGDIOBJ oldPen = SelectObject(dc_, pen);
    Polyline(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
  }

  // Filled as SVG fills it, the shape closed whether or not its outline is.
  void Polygon(const DrawnPath& path) {
    std::vector<POINT> points;
    points.reserve(path.points.size());
    for (const Point& point : path.points) points.push_back(At(point));
    const HBRUSH brush = CreateSolidBrush(ColourRef(*path.fill));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    ::Polygon(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
    Outline(path, path.closed);
  }

  HFONT FontOf(int height, bool bold) {
    const std::pair key{height, bold};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW font{};
    // Negative: the em's height, as the drawing gives a text's size.
    font.lfHeight = -height;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    const std::wstring& face = DrawingFace();
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return fonts_[key] = CreateFontIndirectW(&font);
  }

  HDC dc_;
  DrawingViewport view_;
  int saved_;
  std::map<std::pair<int, bool>, HFONT> fonts_;
};

}  // namespace

void PaintDrawing(HDC dc, const LogDrawing& drawing, const DrawingViewport& view) {
  Painter painter(dc, view);
  painter.Sheet(drawing);
  const Box seen{(view.left - kBeyond) / view.scale, (view.top - kBeyond) / view.scale,
                 (view.left + view.width + kBeyond) / view.scale,
                 (view.top + view.height + kBeyond) / view.scale};
  for (const DrawnShape* shape : ShapesMeeting(drawing, seen)) std::visit(painter, *shape);
}

}  // namespace koris
