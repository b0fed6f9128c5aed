#pragma once
// A log's drawing painted with GDI: the part on view only, at any scale, as the pixel rule's
// picture says (drawing/pixel_picture.h). Lines across and down the page are whole pixels about
// the pixel that holds their coordinate, so a layer boundary is one sharp row, the same in both
// windows.
#include <windows.h>

#include "drawing/log_drawing.h"

namespace koris {

// The part of the drawing on view: scale pixels to a unit, and the rectangle of the scaled
// drawing (in pixels from its top left corner) that lands on the device's (0, 0) to (width,
// height).
struct DrawingViewport {
  double scale = 1;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Paints the drawing's white sheet and the shapes that meet the viewport into dc; what lies
// beside the sheet is left as it was.
void PaintDrawing(HDC dc, const LogDrawing& drawing, const DrawingViewport& view);

}  // namespace koris
