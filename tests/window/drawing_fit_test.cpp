// How a drawing fits the room both windows show it in: the scroll bars a view needs, a bar taking
// room from the other side, how far the bars scroll, where a narrow drawing stands, and the size
// the window opens at, within nine tenths of the screen.
#include "window/drawing_fit.h"

#include <gtest/gtest.h>

namespace koris {
namespace {

// A bar down the side 16 pixels wide, one across the foot 17 high.
constexpr PixelSize kBars{16, 17};

TEST(DrawingFitTest, AViewShowsTheBarsItsDrawingNeeds) {
  struct Case {
    const char* name;
    PixelSize content;
    ScrollBars bars;
    PixelSize page;
  };
  // In a view of 300 by 200 pixels without bars.
  const PixelSize room{300, 200};
  const Case cases[] = {
      {"fits exactly", {300, 200}, {false, false}, {300, 200}},
      {"smaller", {100, 50}, {false, false}, {300, 200}},
      {"taller, narrow enough beside the bar", {284, 400}, {false, true}, {284, 200}},
      {"taller: the bar down leaves too little width", {285, 400}, {true, true}, {284, 183}},
      {"wider, low enough above the bar", {400, 183}, {true, false}, {300, 183}},
      {"wider: the bar across leaves too little height", {400, 184}, {true, true}, {284, 183}},
      {"larger both ways", {900, 900}, {true, true}, {284, 183}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BarsNeeded(c.content, room, kBars), c.bars);
    EXPECT_EQ(PageOf(c.content, room, kBars), c.page);
  }
}

TEST(DrawingFitTest, BothViewsPlaceAndScrollADrawingAlike) {
  struct Case {
    const char* name;
    PixelSize content;
    PixelPoint scrolled;
    PixelSize largest;  // the furthest offset across and down
    PixelPoint shown;   // the drawing's pixel at the view's corner
  };
  // In a view of 300 by 200 pixels, a page of the drawing.
  const PixelSize view{300, 200};
  const Case cases[] = {
      {"larger: where the bars scrolled to", {900, 2000}, {50, 400}, {600, 1800}, {50, 400}},
      {"as large as the view: no scrolling", {300, 200}, {0, 0}, {0, 0}, {0, 0}},
      {"narrower: in the middle, scrolled or not", {100, 2000}, {30, 400}, {0, 1800}, {-100, 400}},
      {"narrower by an odd count: the odd pixel to the right", {101, 50}, {0, 0}, {0, 0}, {-99, 0}},
      {"one pixel narrower", {299, 2000}, {0, 0}, {0, 1800}, {0, 0}},
      {"shorter: at the top", {900, 100}, {20, 0}, {600, 0}, {20, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LargestOffset(c.content.width, view.width), c.largest.width);
    EXPECT_EQ(LargestOffset(c.content.height, view.height), c.largest.height);
    EXPECT_EQ(ShownFrom(c.scrolled, c.content, view), c.shown);
  }
}

TEST(DrawingFitTest, TheWindowOpensAtTheWholeDrawingWithinNineTenthsOfTheScreen) {
  struct Case {
    const char* name;
    PixelSize whole;
    PixelSize screen;
    PixelSize opened;
  };
  const Case cases[] = {
      {"room for the whole drawing", {500, 400}, {1000, 800}, {500, 400}},
      {"exactly nine tenths", {900, 720}, {1000, 800}, {900, 720}},
      {"nine tenths of a screen of odd size, rounded down", {900, 720}, {999, 799}, {899, 719}},
      {"taller: cut, with the bar down beside it", {500, 3000}, {1000, 800}, {516, 720}},
      {"taller, and the bar makes it too wide", {890, 3000}, {1000, 800}, {900, 720}},
      {"wider: cut, with the bar across below it", {1500, 400}, {1000, 800}, {900, 417}},
      {"wider, and the bar makes it too tall", {1500, 710}, {1000, 800}, {900, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstWindowSize(c.whole, c.screen, kBars), c.opened);
  }
}

}  // namespace
}  // namespace koris
