// How a drawing fits the room both windows show it in: the scroll bars a view needs, a bar taking
// room from the other side, and the size the window opens at, within nine tenths of the screen.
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
