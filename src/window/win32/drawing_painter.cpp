#include "window/win32/drawing_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "window/win32/win32_text.h"

namespace koris {
namespace {

// A Japanese face of the system's own; where it is missing the system takes another Japanese one
// for the character set.
constexpr wchar_t kFace[] = L"Meiryo UI";

// An edge on the pixel grid: a half goes to the lower pixel, so an edge that stands on a whole
// pixel stays there.
int Snap(double pixels) { return static_cast<int>(std::ceil(pixels - 0.5)); }

COLORREF ColourRef(const Colour& colour) { return RGB(colour.red, colour.green, colour.blue); }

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
    Fill(Snap(0) - view_.left, Snap(0) - view_.top, Snap(drawing.width * view_.scale) - view_.left,
         Snap(drawing.height * view_.scale) - view_.top, RGB(255, 255, 255));
  }

  void operator()(const DrawnRect& rect) {
    const Box& box = rect.box;
    if (rect.fill) {
      Fill(X(box.left), Y(box.top), X(box.right), Y(box.bottom), ColourRef(*rect.fill));
    }
    if (!rect.stroke) return;
    // The outline as four bands, each centred on its edge, meeting at the corners.
    const int width = PenWidth(rect.strokeWidth);
    const int left = Band(box.left * view_.scale, width) - view_.left;
    const int top = Band(box.top * view_.scale, width) - view_.top;
    const int right = Band(box.right * view_.scale, width) - view_.left + width;
    const int bottom = Band(box.bottom * view_.scale, width) - view_.top + width;
    const COLORREF colour = ColourRef(*rect.stroke);
    Fill(left, top, right, top + width, colour);
    Fill(left, bottom - width, right, bottom, colour);
    Fill(left, top, left + width, bottom, colour);
    Fill(right - width, top, right, bottom, colour);
  }

  void operator()(const DrawnPath& path) {
    if (path.points.size() == 2 && !path.closed && StraightBand(path)) return;
    const int width = PenWidth(path.strokeWidth);
    std::vector<POINT> points;
    points.reserve(path.points.size() + 1);
    // A pen of odd width is centred on a pixel: the middle one of the band of that width.
    const int shift = width % 2;
    for (const Point& p : path.points) {
      points.push_back({X(p.x) - shift, Y(p.y) - shift});
    }
    if (path.closed && path.fill) {
      const HBRUSH brush = CreateSolidBrush(ColourRef(*path.fill));
      const HGDIOBJ oldBrush = SelectObject(dc_, brush);
      const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
      Polygon(dc_, points.data(), static_cast<int>(points.size()));
      SelectObject(dc_, oldPen);
      SelectObject(dc_, oldBrush);
      DeleteObject(brush);
    }
    if (path.closed && !points.empty()) points.push_back(points.front());
    const HPEN pen = MakePen(ColourRef(path.stroke), width);
    const HGDIOBJ oldPen = SelectObject(dc_, pen);
    Polyline(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
  }

  void operator()(const DrawnCircle& circle) {
    const HBRUSH brush = CreateSolidBrush(ColourRef(circle.fill));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    // Without a pen the system leaves out the right and bottom edge of the box.
    Ellipse(dc_, X(circle.centre.x - circle.radius), Y(circle.centre.y - circle.radius),
            X(circle.centre.x + circle.radius) + 1, Y(circle.centre.y + circle.radius) + 1);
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
    TextOutW(dc_, X(text.at.x), Y(text.at.y), shown.c_str(), static_cast<int>(shown.size()));
  }

 private:
  int X(double units) const { return Snap(units * view_.scale) - view_.left; }
  int Y(double units) const { return Snap(units * view_.scale) - view_.top; }

  // A stroke's width in whole pixels, never less than one, so a thin line never vanishes.
  int PenWidth(double units) const {
    return std::max(1, static_cast<int>(std::lround(units * view_.scale)));
  }

  // The first pixel of a line width pixels wide centred on centre (pixels): it lies against the
  // edge its centre snaps to, the odd pixel before that edge. A fill that begins at the same
  // place, as the next layer's does below a boundary, so leaves the line's first half in view,
  // as it leaves the first half of the SVG's line, whatever the scale.
  static int Band(double centre, int width) { return Snap(centre) - (width + 1) / 2; }

  // A level or plumb line of two points as a band of whole pixels, ending where its points stand:
  // the layer boundaries, the grid and the ticks. False for a slanted line.
  bool StraightBand(const DrawnPath& path) {
    const Point& a = path.points[0];
    const Point& b = path.points[1];
    const int width = PenWidth(path.strokeWidth);
    const COLORREF colour = ColourRef(path.stroke);
    if (a.y == b.y) {
      const int top = Band(a.y * view_.scale, width) - view_.top;
      Fill(X(std::min(a.x, b.x)), top, X(std::max(a.x, b.x)), top + width, colour);
      return true;
    }
    if (a.x == b.x) {
      const int left = Band(a.x * view_.scale, width) - view_.left;
      Fill(left, Y(std::min(a.y, b.y)), left + width, Y(std::max(a.y, b.y)), colour);
      return true;
    }
    return false;
  }

  // A rectangle of pixels, cut to the viewport first: a shape of a long log may reach millions
  // of pixels beyond it.
  void Fill(int left, int top, int right, int bottom, COLORREF colour) {
    const RECT cut{std::max(left, -1), std::max(top, -1), std::min(right, view_.width + 1),
                   std::min(bottom, view_.height + 1)};
    if (cut.left >= cut.right || cut.top >= cut.bottom) return;
    SetDCBrushColor(dc_, colour);
    FillRect(dc_, &cut, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  static HPEN MakePen(COLORREF colour, int width) {
    if (width == 1) return CreatePen(PS_SOLID, 1, colour);
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                        static_cast<DWORD>(width), &brush, 0, nullptr);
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
    std::copy(std::begin(kFace), std::end(kFace), font.lfFaceName);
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
  // A unit more around the view: a shape may reach a pixel beyond its box once put on the grid.
  const Box seen{view.left / view.scale - 1, view.top / view.scale - 1,
                 (view.left + view.width) / view.scale + 1,
                 (view.top + view.height) / view.scale + 1};
  for (const DrawnShape* shape : ShapesMeeting(drawing, seen)) std::visit(painter, *shape);
}

}  // namespace koris
