#pragma once
// Where a drawing meets the pixels of a window's view: the one rule both windows paint by, so a
// line lands on the same row in each. Lines across and down the page are whole pixels about the
// pixel that holds their coordinate, so a layer boundary is one sharp row at any scale.
#include "drawing/log_drawing.h"

namespace koris {

// Pixels, left and top inside, right and bottom outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
};

class PixelGrid {
 public:
  // How far beyond the part on view shapes are still drawn, in pixels: a stroke or a cap that
  // starts outside it may reach in.
  static constexpr int kBeyond = 8;

  // scale pixels to a unit; the view is the rectangle of the scaled drawing (in pixels from its
  // top left corner) that lands on the device's (0, 0) to (width, height).
  PixelGrid(double scale, int left, int top, int width, int height)
      : scale_(scale), left_(left), top_(top), width_(width), height_(height) {}

  double Scale() const { return scale_; }
  // The part of the drawing on view and within reach of it, in drawing units.
  Box Reach() const;
  // A coordinate on the device, before it meets a pixel.
  double X(double x) const;
  double Y(double y) const;
  // The pixel that holds a coordinate, however far off the view.
  int HoldingX(double x) const;
  int HoldingY(double y) const;
  // The same kept within reach of the view: a rectangle of a long log may begin millions of
  // pixels before it.
  int PixelX(double x) const;
  int PixelY(double y) const;
  // A stroke as wide as it is at this scale, at least one pixel so a zoomed-out line stays seen.
  double PenWidth(double strokeWidth) const;
  // A box's pixels.
  PixelRect Fill(const Box& box) const;
  // A line across or down the page: its width in rows (or columns) about the pixel that holds
  // it, reaching as far past each end as a square cap, so corners close.
  PixelRect Band(Point from, Point to, double strokeWidth) const;

 private:
  int Reachable(double at, int size) const;

  double scale_;
  int left_;
  int top_;
  int width_;
  int height_;
};

// The pixel that holds a coordinate on the device; one a hair below a whole pixel, left so by the
// sums that made it, counts as that pixel.
int HoldingPixel(double at);

// The pixels a side of the sheet units long takes at scale: up to the pixel that holds its far
// edge, where the sheet's fill ends. A view scrolls over the drawing this size.
int SheetPixels(double units, double scale);

}  // namespace koris
