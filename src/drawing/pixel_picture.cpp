/*
 * Turns a drawing into the pixel shapes a painter paints for one grid. PictureOf asks
 * ShapesMeeting for the shapes within the grid's Reach and records how many there are. It then has
 * a PictureMaker append the sheet's fill and visit each shape variant in turn, appending to the
 * picture's vector. Rectangles and unfilled square paths become whole-pixel fills through the
 * grid's Band and Fill, other paths become device paths, and circles and texts keep device
 * coordinates with pixel extras.
 */
#include "drawing/pixel_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace koris {
namespace {

// True when every segment of the path, the closing one too, runs across or down the page.
bool RunsSquare(const DrawnPath& path) {
  const std::vector<Point>& points = path.points;
  const auto slanted = [](Point a, Point b) { return a.x != b.x && a.y != b.y; };
  // adjacent_find returns the first pair of neighbours that changes both x and y; the closing
  // segment is checked apart, and an empty or one-point path counts as square.
  return std::adjacent_find(points.begin(), points.end(), slanted) == points.end() &&
         !(path.closed && !points.empty() && slanted(points.back(), points.front()));
}

// The four sides of a box, each from corner to corner.
std::array<std::pair<Point, Point>, 4> SidesOf(const Box& b) {
  return {{{{b.left, b.top}, {b.right, b.top}},
           {{b.right, b.top}, {b.right, b.bottom}},
           {{b.right, b.bottom}, {b.left, b.bottom}},
           {{b.left, b.bottom}, {b.left, b.top}}}};
}

class PictureMaker {
 public:
  PictureMaker(const PixelGrid& grid, std::vector<PixelShape>& shapes)
      : grid_(grid), shapes_(shapes) {}

  void Sheet(const LogDrawing& drawing) {
    Fill(grid_.Fill({0, 0, drawing.width, drawing.height}), kSheetColour);
  }

  void operator()(const DrawnRect& rect) {
    if (rect.fill) Fill(grid_.Fill(rect.box), *rect.fill);
    if (!rect.stroke) return;
    for (const auto& [from, to] : SidesOf(rect.box)) {
      Band(from, to, rect.strokeWidth, *rect.stroke);
    }
  }

  // Lines across and down the page as bands of whole pixels, so a boundary is one sharp row; a
  // filled path or a slanted line as a path.
  void operator()(const DrawnPath& path) {
    const std::vector<Point>& points = path.points;
    if (points.empty()) return;
    // A fill needs a real path to cover its inside, so any filled path stays a path even when
    // every segment is square.
    if (path.fill || !RunsSquare(path)) {
      PixelPath drawn{{}, path.fill, path.stroke, grid_.PenWidth(path.strokeWidth), path.closed};
      drawn.points.reserve(points.size());
      for (const Point& point : points) drawn.points.push_back(At(point));
      shapes_.push_back(std::move(drawn));
      return;
    }
    // A one-point open path yields no bands; a closed one yields a single Band from the point to
    // itself, a square pen-width wide.
    for (std::size_t i = 1; i < points.size(); ++i) {
      Band(points[i - 1], points[i], path.strokeWidth, path.stroke);
    }
    if (path.closed) Band(points.back(), points.front(), path.strokeWidth, path.stroke);
  }

  void operator()(const DrawnCircle& circle) {
    const Point& c = circle.centre;
    const double r = circle.radius;
    // The held box uses HoldingX and HoldingY, which are unclamped, unlike the PixelX-based fills.
    shapes_.push_back(PixelCircle{At(c),
                                  r * grid_.Scale(),
                                  {grid_.HoldingX(c.x - r), grid_.HoldingY(c.y - r),
                                   grid_.HoldingX(c.x + r), grid_.HoldingY(c.y + r)},
                                  circle.fill});
  }

  void operator()(const DrawnText& text) {
    // lround rounds halves away from zero: size 9 at scale 0.5 gives 4.5, so 5 pixels; at scale
    // 0.05 it gives 0.45, so 0, and the text is dropped.
    const int size = static_cast<int>(std::lround(text.size * grid_.Scale()));
    if (size <= 0 || text.text.empty()) return;
    shapes_.push_back(PixelText{At(text.at), text.text, size, text.anchor, text.bold, text.colour});
  }

 private:
  DevicePoint At(const Point& point) const { return {grid_.X(point.x), grid_.Y(point.y)}; }

  void Fill(const PixelRect& pixels, const Colour& colour) {
    // Skipping empty rectangles keeps the rule that a PixelFill is never empty, which also drops
    // bands clamped to nothing.
    if (!pixels.Empty()) shapes_.push_back(PixelFill{pixels, colour});
  }

  void Band(Point from, Point to, double strokeWidth, const Colour& colour) {
    Fill(grid_.Band(from, to, strokeWidth), colour);
  }

  // Both members are references, so a maker must not outlive the grid or the shapes vector it was
  // built with.
  const PixelGrid& grid_;
  std::vector<PixelShape>& shapes_;
};

}  // namespace

PixelPicture PictureOf(const LogDrawing& drawing, const PixelGrid& grid) {
  const std::vector<const DrawnShape*> meeting = ShapesMeeting(drawing, grid.Reach());
  PixelPicture picture;
  picture.drawingShapesMet = meeting.size();
  PictureMaker maker(grid, picture.shapes);
  maker.Sheet(drawing);
  // The sheet goes first and the shapes follow in the order ShapesMeeting returns them, so a later
  // shape covers an earlier one.
  for (const DrawnShape* shape : meeting) std::visit(maker, *shape);
  return picture;
}

}  // namespace koris
