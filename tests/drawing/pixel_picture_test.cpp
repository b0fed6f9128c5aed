// What the pixel rule hands every painter: the sheet first, rectangles and lines across and down
// the page as whole pixels, other paths, circles and texts on the device, coordinates taken to
// two decimals first; nothing for what lies off the view or could not show.
#include "drawing/pixel_picture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/codec.h"

namespace koris {
namespace {

// Stroke and fill colours for the cases; kFill prints as #18.52.86, its channels 0x12, 0x34 and
// 0x56 in decimal.
constexpr Colour kInk{0, 0, 0};
constexpr Colour kFill{0x12, 0x34, 0x56};

// Prints left,top right,bottom, the form every expected fill string in the tables is written in.
std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
  return out << r.left << ',' << r.top << ' ' << r.right << ',' << r.bottom;
}

std::ostream& operator<<(std::ostream& out, const DevicePoint& p) {
  return out << p.x << ',' << p.y;
}

// Each channel goes through int so it prints as a number, giving the #r.g.b form the tables
// expect.
std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << '#' << int{c.red} << '.' << int{c.green} << '.' << int{c.blue};
}

// One line a primitive, to compare with the table.
std::string Described(const PixelShape& shape) {
  std::ostringstream out;
  // Tries each kind of primitive in turn; a shape of none of these four kinds comes out as an
  // empty string.
  if (const auto* fill = std::get_if<PixelFill>(&shape)) {
    out << "fill " << fill->pixels << ' ' << fill->colour;
  } else if (const auto* path = std::get_if<PixelPath>(&shape)) {
    out << "path";
    for (const DevicePoint& point : path->points) out << ' ' << point;
    // A path's pen width and stroke always print; its fill prints only when the optional holds
    // one.
    out << (path->closed ? " closed" : " open") << " pen " << path->penWidth << ' ' << path->stroke;
    if (path->fill) out << " filled " << *path->fill;
  } else if (const auto* circle = std::get_if<PixelCircle>(&shape)) {
    out << "circle " << circle->centre << " r " << circle->radius << " held " << circle->held << ' '
        << circle->fill;
  } else if (const auto* text = std::get_if<PixelText>(&shape)) {
    out << "text " << text->at << ' ' << text->pixelSize << "px anchor "
        << static_cast<int>(text->anchor) << (text->bold ? " bold " : " ") << text->colour << ' '
        << EncodeUtf8(text->text);
  }
  return out.str();
}

// The primitives of one shape, the sheet left out, at 200 % in a view of 200 by 200 pixels that
// starts 10 pixels right and 20 down the scaled drawing.
std::vector<std::string> PrimitivesOf(const DrawnShape& shape) {
  LogDrawing drawing;
  drawing.width = 300;
  drawing.height = 300;
  drawing.shapes.push_back(shape);
  // Each drawing coordinate is doubled, then the view's start is taken off: x 20 gives 20 * 2 - 10
  // = 30 and y 30 gives 30 * 2 - 20 = 40, the first corner of the first rectangle case.
  const PixelPicture picture = PictureOf(drawing, PixelGrid(2, 10, 20, 200, 200));
  std::vector<std::string> described;
  // Starts at 1 because the picture's first shape is the sheet, as the sheet test below checks.
  for (std::size_t i = 1; i < picture.shapes.size(); ++i) {
    described.push_back(Described(picture.shapes[i]));
  }
  return described;
}

TEST(PixelPictureTest, EachShapeBecomesWhatThePaintersFillAndStroke) {
  struct Case {
    const char* name;
    DrawnShape shape;
    std::vector<std::string> primitives;
  };
  // Pen widths are doubled too. A 1-unit pen is 2 pixels, a band from 29 to 31 around the edge at
  // 30, while a 0.5 pen's single pixel runs from 30 to 31. The circle's radius 3.2 becomes 6.4,
  // and its box is 90 ± 6.4 by 100 ± 6.4. A text's em of 12.3 becomes 24.6, set at 25 pixels,
  // while 0.2 becomes 0.4, too small to show. The rectangle at 200 starts at 390, past the
  // 200-pixel view.
  const std::vector<Case> cases = {
      {"a filled and outlined rectangle: its fill, then each side a band a pen wide past the ends",
       DrawnRect{{20, 30, 40, 50}, kFill, kInk, 1},
       {"fill 30,40 70,80 #18.52.86", "fill 29,39 71,41 #0.0.0", "fill 69,39 71,81 #0.0.0",
        "fill 29,79 71,81 #0.0.0", "fill 29,39 31,81 #0.0.0"}},
      {"an outline only",
       DrawnRect{{20, 30, 40, 50}, std::nullopt, kInk, 0.5},
       {"fill 30,40 71,41 #0.0.0", "fill 70,40 71,81 #0.0.0", "fill 30,80 71,81 #0.0.0",
        "fill 30,40 31,81 #0.0.0"}},
      {"a line across and down the page, three pixels wide",
       DrawnPath{{{20, 30}, {40, 30}, {40, 50}}, std::nullopt, kInk, 1.5, false},
       {"fill 29,39 72,42 #0.0.0", "fill 69,39 72,82 #0.0.0"}},
      {"a depth read a hair short of its hundredth lands on the hundredth's row",
       DrawnPath{{{20, 29.99998}, {40, 29.99998}}, std::nullopt, kInk, 1, false},
       {"fill 29,39 71,41 #0.0.0"}},
      {"a square line closed by a slanted segment is a path",
       DrawnPath{{{20, 30}, {40, 30}, {40, 50}}, std::nullopt, kInk, 1, true},
       {"path 30,40 70,40 70,80 closed pen 2 #0.0.0"}},
      {"a slanted line, never thinner than a pixel",
       DrawnPath{{{20, 30}, {40, 50}}, std::nullopt, kInk, 0.25, false},
       {"path 30,40 70,80 open pen 1 #0.0.0"}},
      {"a filled path, square or not, is filled as a path",
       DrawnPath{{{20, 30}, {40, 30}, {40, 50}}, kFill, kInk, 1, false},
       {"path 30,40 70,40 70,80 open pen 2 #0.0.0 filled #18.52.86"}},
      {"a path without points", DrawnPath{{}, std::nullopt, kInk, 1, false}, {}},
      {"a circle: its centre and radius, and the pixels that hold its box",
       DrawnCircle{{50, 60}, 3.2, kFill},
       {"circle 90,100 r 6.4 held 83,93 96,106 #18.52.86"}},
      {"a text: its em in whole pixels",
       DrawnText{{50, 60}, u"砂", 12.3, TextAnchor::Middle, true, kFill},
       {"text 90,100 25px anchor 1 bold #18.52.86 砂"}},
      {"a text too small for a pixel",
       DrawnText{{50, 60}, u"砂", 0.2, TextAnchor::Start, false, {}},
       {}},
      {"an empty text", DrawnText{{50, 60}, u"", 12, TextAnchor::Start, false, {}}, {}},
      {"a rectangle off the view", DrawnRect{{200, 200, 210, 210}, kFill, kInk, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrimitivesOf(c.shape), c.primitives);
  }
}

TEST(PixelPictureTest, TheSheetComesFirstAndOnlyTheShapesMeetingTheViewFollow) {
  LogDrawing drawing;
  drawing.width = 120.5;
  drawing.height = 80;
  drawing.shapes.push_back(DrawnRect{{10, 10, 20, 20}, kFill, std::nullopt, 1});
  drawing.shapes.push_back(DrawnRect{{10, 70, 20, 75}, kFill, std::nullopt, 1});
  // At scale 1 with no scroll, both rectangles lie within the 200 by 100 view, and the sheet's
  // 120.5 units end at pixel 120.
  const PixelPicture whole = PictureOf(drawing, PixelGrid(1, 0, 0, 200, 100));
  ASSERT_EQ(whole.shapes.size(), 3u);
  EXPECT_EQ(Described(whole.shapes[0]), "fill 0,0 120,80 #255.255.255");
  EXPECT_EQ(whole.drawingShapesMet, 2u);

  // Scrolled down past the first: the sheet reaches a few pixels above the view, no further.
  const PixelPicture lower = PictureOf(drawing, PixelGrid(1, 0, 50, 200, 30));
  ASSERT_EQ(lower.shapes.size(), 2u);
  EXPECT_EQ(Described(lower.shapes[0]), "fill 0,-16 120,30 #255.255.255");
  EXPECT_EQ(Described(lower.shapes[1]), "fill 10,20 20,25 #18.52.86");
  EXPECT_EQ(lower.drawingShapesMet, 1u);
}

// The size a view scrolls over ends where the sheet's fill ends.
TEST(PixelPictureTest, TheSheetsPixelsEndAtThePixelHoldingItsEdge) {
  struct Case {
    double units;
    double scale;
    int pixels;
  };
  // 1040.3 ends in pixel 1040. 800 * 0.33 comes out a hair over 264 and must still give 264.
  // 543.99998 is 544.00 to two decimals, so it gives 544.
  const Case cases[] = {
      {1040, 1, 1040},     {1040.3, 1, 1040}, {800, 0.33, 264},  // 264.00000000000003
      {543.99998, 1, 544},                                       // a float's depth, to two decimals
      {1040, 1.5, 1560},   {0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " at " << c.scale);
    EXPECT_EQ(SheetPixels(c.units, c.scale), c.pixels);
    const Box sheet{0, 0, c.units, c.units};
    // The sheet's own fill must end at the same pixel SheetPixels reports, or the scrolled size
    // and the painted sheet would disagree.
    EXPECT_EQ(PixelGrid(c.scale, 0, 0, 4000, 4000).Fill(sheet).right, c.pixels);
  }
}

}  // namespace
}  // namespace koris
