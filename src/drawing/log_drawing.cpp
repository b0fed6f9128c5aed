/*
 * Estimates the box each kind of shape may paint into, so that a painter can leave out shapes
 * outside its view; it also moves shapes, rounds coordinates and measures texts in ems. BoundsOf
 * sends each shape through the variant to the BoxOf of its kind, and ShapesMeeting keeps, in
 * painting order, each shape whose box meets the view. A text's box comes from EmsOf, an estimate
 * rather than a font's measure.
 */
#include "drawing/log_drawing.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace koris {
namespace {

double EstimatedWidth(const DrawnText& text) { return EmsOf(text.text) * text.size; }

Box BoxOf(const DrawnRect& rect) {
  // A stroke straddles the outline, so half its width lies outside the box; an unstroked rectangle
  // is its box alone.
  const double half = rect.stroke ? rect.strokeWidth / 2 : 0;
  return {rect.box.left - half, rect.box.top - half, rect.box.right + half, rect.box.bottom + half};
}

Box BoxOf(const DrawnPath& path) {
  // A path without points gets the zero box.
  if (path.points.empty()) return {};
  Box box{path.points[0].x, path.points[0].y, path.points[0].x, path.points[0].y};
  for (const Point& p : path.points) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
  }
  // Half the stroke reaches past the outermost points on every side.
  const double half = path.strokeWidth / 2;
  return {box.left - half, box.top - half, box.right + half, box.bottom + half};
}

Box BoxOf(const DrawnCircle& circle) {
  return {circle.centre.x - circle.radius, circle.centre.y - circle.radius,
          circle.centre.x + circle.radius, circle.centre.y + circle.radius};
}

Box BoxOf(const DrawnText& text) {
  const double width = EstimatedWidth(text);
  double left = text.at.x;
  // The anchor names a point on the baseline: "AB" at size 10 is 1.2 ems, so 12 wide, and anchored
  // in the middle at x 50 it starts at 44.
  if (text.anchor == TextAnchor::Middle) left -= width / 2;
  if (text.anchor == TextAnchor::End) left -= width;
  // Ascent and descent of any font stay within the em and a quarter of it below.
  return {left, text.at.y - text.size, left + width, text.at.y + text.size / 4};
}

}  // namespace

double EmsOf(TextView text) {
  double ems = 0;
  // Latin-1 characters and half-width katakana count 0.6 of an em, all others 1: "m1" is 1.2 ems.
  for (const char16_t c : text) ems += (c < 0x0100 || (c >= 0xFF61 && c <= 0xFF9F)) ? 0.6 : 1;
  return ems;
}

// 543.99998 gives 54399.998, rounded to 54400, so 544.
double Hundredths(double units) { return std::round(units * 100) / 100; }

void MoveShape(DrawnShape& shape, double dx, double dy) {
  const auto move = [dx, dy](Point& p) {
    p.x += dx;
    p.y += dy;
  };
  std::visit(
      [&](auto& s) {
        using Shape = std::decay_t<decltype(s)>;
        // A rectangle moves its four sides; the last branch is the text, which moves its anchor
        // point.
        if constexpr (std::is_same_v<Shape, DrawnRect>) {
          s.box = {s.box.left + dx, s.box.top + dy, s.box.right + dx, s.box.bottom + dy};
        } else if constexpr (std::is_same_v<Shape, DrawnPath>) {
          for (Point& p : s.points) move(p);
        } else if constexpr (std::is_same_v<Shape, DrawnCircle>) {
          move(s.centre);
        } else {
          move(s.at);
        }
      },
      shape);
}

Box BoundsOf(const DrawnShape& shape) {
  return std::visit([](const auto& s) { return BoxOf(s); }, shape);
}

std::vector<const DrawnShape*> ShapesMeeting(const LogDrawing& drawing, const Box& view) {
  std::vector<const DrawnShape*> meeting;
  for (const DrawnShape& shape : drawing.shapes) {
    // Touching edges count as meeting; the pointers are into drawing.shapes and hold only while it
    // is unchanged.
    if (BoundsOf(shape).Meets(view)) meeting.push_back(&shape);
  }
  return meeting;
}

}  // namespace koris
