#pragma once
// A drawing of a log painted with a QPainter at a zoom: only the shapes that meet the part on
// view, so a log of many thousand layers paints as fast as a short one.
#include <QPainter>
#include <QRect>
#include <cstddef>

#include "drawing/log_drawing.h"

namespace koris {

// Paints the part view of drawing at zoom, its sheet and its shapes, view in pixels of the zoomed
// drawing (its top-left corner at 0,0), with view's top-left corner at the painter's origin, as
// the pixel rule's picture says (drawing/pixel_picture.h): a line one pixel wide across the page
// at y falls on the row that holds y × zoom, so a layer boundary is one sharp row at any zoom.
// What lies beside the sheet is left as it was. Returns how many of the drawing's shapes met the
// view.
std::size_t PaintDrawing(QPainter& painter, const LogDrawing& drawing, double zoom,
                         const QRect& view);

}  // namespace koris
