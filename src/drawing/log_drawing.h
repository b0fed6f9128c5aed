#pragma once
// A picture of one boring log, free of any toolkit: shapes and texts laid out in drawing units
// (a unit is a pixel at full size; x grows rightward, y downward). The SVG writer and each
// window paint this one description, so their pictures cannot drift apart.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "platform/text.h"

namespace koris {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// The sheet the drawing stands on, under every shape.
inline constexpr Colour kSheetColour{0xFF, 0xFF, 0xFF};

// A coordinate as the drawing is written and painted: to two decimals. Depths are read with a
// float's precision, so a boundary meant at 544 may come as 543.99998; taken so, the SVG file and
// the windows' pixels agree on where it stands.
double Hundredths(double units);

struct Point {
  double x = 0;
  double y = 0;
};

// Heights from top to bottom: the part of a drawing a caller asks for.
struct Span {
  double top = 0;
  double bottom = 0;
};

// Every height: the whole drawing.
inline constexpr Span kEveryHeight{-std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::infinity()};

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool Meets(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

// A rectangle, filled and outlined where it says so.
struct DrawnRect {
  Box box;
  std::optional<Colour> fill;
  std::optional<Colour> stroke;
  double strokeWidth = 1;
};

// Points joined by straight lines; closed and filled where it says so.
struct DrawnPath {
  std::vector<Point> points;
  std::optional<Colour> fill;
  Colour stroke;
  double strokeWidth = 1;
  bool closed = false;
};

struct DrawnCircle {
  Point centre;
  double radius = 0;
  Colour fill;
};

enum class TextAnchor { Start, Middle, End };

// The font families texts ask for, best first: a Japanese sans-serif on each system, then a
// generic sans-serif.
inline constexpr std::array<TextView, 6> kDrawingFontFamilies = {
    u"Noto Sans CJK JP", u"Yu Gothic", u"Meiryo", u"MS Gothic", u"IPAGothic", u"Hiragino Sans"};

// One line of text; at is the point on its baseline the anchor names.
struct DrawnText {
  Point at;
  Text text;
  double size = 12;  // the font's em height, in units
  TextAnchor anchor = TextAnchor::Start;
  bool bold = false;
  Colour colour;
};

using DrawnShape = std::variant<DrawnRect, DrawnPath, DrawnCircle, DrawnText>;

struct LogDrawing {
  double width = 0;
  double height = 0;
  // Where depth 0 stands and how many units a metre takes: a depth d is drawn at
  // depthTop + d * unitsPerMetre.
  double depthTop = 0;
  double unitsPerMetre = 0;
  // In painting order: a later shape covers an earlier one.
  std::vector<DrawnShape> shapes;
};

// A text's width in ems, as estimated for its box: a full-width character takes the whole em,
// any other about half of it.
double EmsOf(TextView text);

// The shape moved right by dx and down by dy.
void MoveShape(DrawnShape& shape, double dx, double dy);

// The box a shape may paint into (a text's is estimated from its size and characters), so a
// painter can leave out what lies outside the part on view.
Box BoundsOf(const DrawnShape& shape);

// The shapes that may paint into view, in painting order: a window on a long log paints these
// and no other.
std::vector<const DrawnShape*> ShapesMeeting(const LogDrawing& drawing, const Box& view);

}  // namespace koris
