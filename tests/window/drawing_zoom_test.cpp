// The zoom both drawing windows step through: the next step in and out from any zoom and the
// buttons enabled there, the scroll offset that keeps the point under the pointer, the wheel's
// notches, and the label.
#include "window/drawing_zoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "window/window_texts.h"

namespace koris {
namespace {

TEST(DrawingZoomTest, StepsGoToTheNextStepAndStopAtTheEnds) {
  struct Case {
    int from;
    int in;
    int out;
    int within;
    ZoomButtons enabled;
  };
  const Case cases[] = {
      {25, 33, 25, 25, {true, false}},
      {33, 50, 25, 33, {true, true}},
      {67, 75, 50, 67, {true, true}},
      {100, 125, 75, 100, {true, true}},
      {300, 400, 200, 300, {true, true}},
      {400, 400, 300, 400, {false, true}},
      {90, 100, 75, 90, {true, true}},  // between two steps: the
                                        // steps either side
      {10, 25, 25, 25, {true, false}},
      {1000, 400, 400, 400, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(ZoomedIn(c.from), c.in);
    EXPECT_EQ(ZoomedOut(c.from), c.out);
    EXPECT_EQ(ZoomWithinSteps(c.from), c.within);
    EXPECT_EQ(ZoomButtonsAt(c.from), c.enabled);
  }
}

TEST(DrawingZoomTest, TheOffsetKeepsTheDrawingsPointAtThePointer) {
  struct Case {
    int offset;
    int at;
    double before;
    double after;
    int kept;
  };
  const Case cases[] = {
      {0, 0, 100, 200, 0},       {100, 150, 100, 125, 163},  // 312.5 rounds up
      {300, 120, 125, 150, 384}, {384, 120, 150, 125, 300}, {0, 400, 100, 25, -300},
      {-50, 100, 100, 200, 0},   // a drawing narrower than the view stands in its middle
      {40, 200, 1.0, 1.5, 160},  // the same zoom on a monitor of 150 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.offset << " + " << c.at << ", " << c.before << " -> " << c.after);
    const int kept = OffsetKeeping(c.offset, c.at, c.before, c.after);
    EXPECT_EQ(kept, c.kept);
    EXPECT_LE(std::abs((kept + c.at) / c.after - (c.offset + c.at) / c.before),
              0.5 / c.after + 1e-9);
  }
}

TEST(DrawingZoomTest, TheWheelStepsOncePerWholeNotch) {
  struct Turn {
    int delta;
    int zoom;
  };
  // From full size; a touchpad's small turns add up to a notch.
  const Turn turns[] = {{120, 125}, {40, 125},  {40, 125},  {40, 150},  {-240, 100}, {-30, 100},
                        {-90, 75},  {600, 300}, {120, 400}, {120, 400}, {-120, 300}};
  ZoomWheel wheel;
  int zoom = kFullSize;
  for (const Turn& turn : turns) {
    zoom = wheel.Turned(zoom, turn.delta);
    EXPECT_EQ(zoom, turn.zoom) << turn.delta;
  }
}

TEST(DrawingZoomTest, BothWindowsShowTheZoomAsOneLabel) {
  EXPECT_EQ(window_texts::ZoomShown(kFullSize), u"表示倍率 100%");
  EXPECT_EQ(window_texts::ZoomShown(kSmallestZoom), u"表示倍率 25%");
  EXPECT_EQ(window_texts::ZoomShown(33), u"表示倍率 33%");
  EXPECT_EQ(window_texts::ZoomShown(kLargestZoom), u"表示倍率 400%");
}

}  // namespace
}  // namespace koris
