#pragma once
// A drawing of a log painted with a QPainter at a zoom: only the shapes that meet the part on
// view, so a log of many thousand layers paints as fast as a short one.
#include <QPainter>
#include <QRect>
#include <cstddef>

#include "drawing/log_drawing.h"

namespace koris {

// Paints the part view of drawing at zoom, view in pixels of the zoomed drawing (its top-left
// corner at 0,0), with view's top-left corner at the painter's origin. Lines across and down the
// page land on whole pixels: a line one pixel wide at y falls on the row that holds y × zoom, so
// a layer boundary is one sharp row at any zoom. Returns how many shapes it painted.
std::size_t PaintDrawing(QPainter& painter, const LogDrawing& drawing, double zoom,
                         const QRect& view);

}  // namespace koris
