#pragma once
// What a painter paints of a drawing in a view, decided once for every painter by the pixel rule:
// whole pixels to fill (the sheet, the rectangles' fills, the lines across and down the page),
// paths, circles and texts on the device. A painter turns each into its toolkit's calls and
// decides nothing of its own, so every painter puts a line on the same pixels.
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "drawing/log_drawing.h"
#include "drawing/pixel_grid.h"
#include "platform/text.h"

namespace koris {

// A point on the device, in pixels from the view's top left corner, before it meets a pixel (a
// painter that draws on whole pixels takes the one that holds it, HoldingPixel).
struct DevicePoint {
  double x = 0;
  double y = 0;
};

// Whole pixels in one colour: the sheet, a rectangle's fill, or a line across or down the page as
// the band of pixels it covers. Never empty.
struct PixelFill {
  PixelRect pixels;
  Colour colour;
};

// Points joined by straight lines, stroked penWidth pixels wide with round caps and joins, back
// to the first where closed. One with a fill is filled first as SVG fills it: closed, whether or
// not its outline is. Never without points.
struct PixelPath {
  std::vector<DevicePoint> points;
  std::optional<Colour> fill;
  Colour stroke;
  double penWidth = 1;
  bool closed = false;
};

// A filled circle without an outline: its centre and radius on the device, and the pixels that
// hold the corners of its box, for a painter that draws on whole pixels.
struct PixelCircle {
  DevicePoint centre;
  double radius = 0;
  PixelRect held;
  Colour fill;
};

// One line of text, at the point on its baseline its anchor names, in a font of the drawing's
// families (kDrawingFontFamilies) whose em is pixelSize high. Never empty, never of no size. The
// text is the drawing's: the picture lives no longer than the drawing it was made of.
struct PixelText {
  DevicePoint at;
  TextView text;
  int pixelSize = 1;
  TextAnchor anchor = TextAnchor::Start;
  bool bold = false;
  Colour colour;
};

using PixelShape = std::variant<PixelFill, PixelPath, PixelCircle, PixelText>;

struct PixelPicture {
  // In painting order, a later one covering an earlier: the sheet first.
  std::vector<PixelShape> shapes;
  // How many of the drawing's shapes meet the view: few, on a long log.
  std::size_t drawingShapesMet = 0;
};

// The drawing's sheet and the shapes that may paint into the grid's view.
PixelPicture PictureOf(const LogDrawing& drawing, const PixelGrid& grid);

}  // namespace koris
