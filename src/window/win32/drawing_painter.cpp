#include "window/win32/drawing_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drawing/pixel_picture.h"
#include "window/win32/win32_text.h"

namespace koris {
namespace {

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

// Paints the shapes of one picture; the fonts it makes live until it ends.
class Painter {
 public:
  explicit Painter(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {
    SetBkMode(dc_, TRANSPARENT);
    SetPolyFillMode(dc_, WINDING);
  }
  ~Painter() {
    RestoreDC(dc_, saved_);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void operator()(const PixelFill& fill) {
    const RECT pixels{fill.pixels.left, fill.pixels.top, fill.pixels.right, fill.pixels.bottom};
    SetDCBrushColor(dc_, ColourRef(fill.colour));
    FillRect(dc_, &pixels, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  void operator()(const PixelPath& path) {
    if (path.fill) {
      Polygon(path);
    } else {
      Outline(path);
    }
  }

  void operator()(const PixelCircle& circle) {
    const HBRUSH brush = CreateSolidBrush(ColourRef(circle.fill));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    // Without a pen the system leaves out the right and bottom edge of the box.
    const PixelRect& box = circle.held;
    Ellipse(dc_, box.left, box.top, box.right + 1, box.bottom + 1);
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
  }

  void operator()(const PixelText& text) {
    SelectObject(dc_, FontOf(text.pixelSize, text.bold));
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
  // The pixel that holds a point, however far off the view: for the system's lines, which it cuts
  // to the view itself.
  static POINT At(const DevicePoint& point) {
    return {HoldingPixel(point.x), HoldingPixel(point.y)};
  }

  // With the system's pen, round at the ends and joins as the Qt window draws them.
  void Outline(const PixelPath& path) {
    std::vector<POINT> points;
    points.reserve(path.points.size() + 1);
    for (const DevicePoint& point : path.points) points.push_back(At(point));
    if (path.closed) points.push_back(points.front());
    const int width = static_cast<int>(std::lround(path.penWidth));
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

  void Polygon(const PixelPath& path) {
    std::vector<POINT> points;
    points.reserve(path.points.size());
    for (const DevicePoint& point : path.points) points.push_back(At(point));
    const HBRUSH brush = CreateSolidBrush(ColourRef(*path.fill));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    ::Polygon(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
    Outline(path);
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
  int saved_;
  std::map<std::pair<int, bool>, HFONT> fonts_;
};

}  // namespace

void PaintDrawing(HDC dc, const LogDrawing& drawing, const DrawingViewport& view) {
  const PixelPicture picture =
      PictureOf(drawing, PixelGrid(view.scale, view.left, view.top, view.width, view.height));
  Painter painter(dc);
  for (const PixelShape& shape : picture.shapes) std::visit(painter, shape);
}

}  // namespace koris
