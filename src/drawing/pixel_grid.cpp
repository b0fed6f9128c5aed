/*
 * Maps drawing coordinates to device pixels for one view: X and Y scale a coordinate through
 * Hundredths and subtract the view's offset, and the Holding functions floor the result with a
 * small tolerance. PixelX and PixelY also clamp to a margin of kBeyond pixels either side, and
 * Fill and Band build rectangles from those clamped pixels.
 */
#include "drawing/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace koris {
namespace {

// How far below a whole pixel a coordinate still counts as that pixel.
constexpr double kHair = 1e-6;

}  // namespace

// Adding kHair before flooring makes a sum such as 4.9999995, which should have been 5, land on
// pixel 5 rather than 4.
int HoldingPixel(double at) { return static_cast<int>(std::floor(at + kHair)); }

int SheetPixels(double units, double scale) { return HoldingPixel(Hundredths(units) * scale); }

// The view widened by kBeyond pixels on every side, divided back out of the scale.
Box PixelGrid::Reach() const {
  return {(left_ - kBeyond) / scale_, (top_ - kBeyond) / scale_,
          (left_ + width_ + kBeyond) / scale_, (top_ + height_ + kBeyond) / scale_};
}

double PixelGrid::X(double x) const { return Hundredths(x) * scale_ - left_; }
double PixelGrid::Y(double y) const { return Hundredths(y) * scale_ - top_; }

int PixelGrid::HoldingX(double x) const { return HoldingPixel(X(x)); }
int PixelGrid::HoldingY(double y) const { return HoldingPixel(Y(y)); }

int PixelGrid::Reachable(double at, int size) const {
  // Flooring happens before the clamp, and the clamp is to [-2 * kBeyond, size + 2 * kBeyond], so
  // a coordinate millions of pixels off becomes -16 and the int cast stays in range.
  return static_cast<int>(std::clamp(std::floor(at + kHair), -2.0 * kBeyond, size + 2.0 * kBeyond));
}

int PixelGrid::PixelX(double x) const { return Reachable(X(x), width_); }
int PixelGrid::PixelY(double y) const { return Reachable(Y(y), height_); }

double PixelGrid::PenWidth(double strokeWidth) const { return std::max(1.0, strokeWidth * scale_); }

PixelRect PixelGrid::Fill(const Box& box) const {
  return {PixelX(box.left), PixelY(box.top), PixelX(box.right), PixelY(box.bottom)};
}

PixelRect PixelGrid::Band(Point from, Point to, double strokeWidth) const {
  const int width = static_cast<int>(std::lround(PenWidth(strokeWidth)));
  const int half = width / 2;
  // With pen width 3, half is 1, so a line from column 10 to 20 on row 5 gives columns 9 to 22
  // (exclusive) and rows 4 to 7: three rows centred on 5, one past each end. Width 2 gives rows 4
  // and 5.
  return {std::min(PixelX(from.x), PixelX(to.x)) - half,
          std::min(PixelY(from.y), PixelY(to.y)) - half,
          std::max(PixelX(from.x), PixelX(to.x)) - half + width,
          std::max(PixelY(from.y), PixelY(to.y)) - half + width};
}

}  // namespace koris
