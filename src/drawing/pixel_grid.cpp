#include "drawing/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace koris {
namespace {

// A coordinate a hair below a whole pixel, left so by the sums that made it, counts as that pixel.
constexpr double kHair = 1e-6;
// Depths are read with a float's precision, so a boundary meant at 544 may come as 543.99998:
// coordinates are taken to two decimals, as the SVG file writes them, before they meet pixels.
constexpr double kPlaces = 100;

double Written(double at) { return std::round(at * kPlaces) / kPlaces; }

int Holding(double at) { return static_cast<int>(std::floor(at + kHair)); }

}  // namespace

Box PixelGrid::Reach() const {
  return {(left_ - kBeyond) / scale_, (top_ - kBeyond) / scale_,
          (left_ + width_ + kBeyond) / scale_, (top_ + height_ + kBeyond) / scale_};
}

double PixelGrid::X(double x) const { return Written(x) * scale_ - left_; }
double PixelGrid::Y(double y) const { return Written(y) * scale_ - top_; }

int PixelGrid::HoldingX(double x) const { return Holding(X(x)); }
int PixelGrid::HoldingY(double y) const { return Holding(Y(y)); }

int PixelGrid::Reachable(double at, int size) const {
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
  return {std::min(PixelX(from.x), PixelX(to.x)) - half,
          std::min(PixelY(from.y), PixelY(to.y)) - half,
          std::max(PixelX(from.x), PixelX(to.x)) - half + width,
          std::max(PixelY(from.y), PixelY(to.y)) - half + width};
}

bool RunsSquare(const DrawnPath& path) {
  const std::vector<Point>& points = path.points;
  const auto slanted = [](Point a, Point b) { return a.x != b.x && a.y != b.y; };
  return std::adjacent_find(points.begin(), points.end(), slanted) == points.end() &&
         !(path.closed && !points.empty() && slanted(points.back(), points.front()));
}

std::array<std::pair<Point, Point>, 4> SidesOf(const Box& b) {
  return {{{{b.left, b.top}, {b.right, b.top}},
           {{b.right, b.top}, {b.right, b.bottom}},
           {{b.right, b.bottom}, {b.left, b.bottom}},
           {{b.left, b.bottom}, {b.left, b.top}}}};
}

}  // namespace koris
