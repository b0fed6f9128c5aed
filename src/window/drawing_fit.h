#pragma once
// How a drawing fits the room it is shown in: the scroll bars a view of it needs, how far they
// scroll and by how much a line, where the drawing stands in the view, and the size its window
// opens at. Both windows place, scroll and open by these.
namespace koris {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// bars, wherever it is asked for below: the width of a scroll bar down the side and the height of
// one across the foot.
struct ScrollBars {
  bool across = false;
  bool down = false;
  friend bool operator==(const ScrollBars&, const ScrollBars&) = default;
};

// The bars a drawing of content pixels needs in a view of room pixels (without bars). A bar takes
// room from the other side, which may then need its own bar too.
ScrollBars BarsNeeded(PixelSize content, PixelSize room, PixelSize bars);

// What is left of room for the drawing once the bars it needs stand beside it: the page a bar
// scrolls by.
PixelSize PageOf(PixelSize content, PixelSize room, PixelSize bars);

// The furthest a bar scrolls a drawing of content pixels shown a page at a time: what lies beyond
// the page, or nothing where the page holds it all.
int LargestOffset(int content, int page);

// A line of the bars, the arrow keys and the wheel, in pixels at the default density: half a
// metre of the log at full size.
inline constexpr int kLineStep = 20;

// The drawing's pixel at the view's top left corner, the bars scrolled to scrolled: a drawing
// narrower than the view stands in its middle (the pixel then negative); one shorter than the
// view starts at its top, as a log does.
PixelPoint ShownFrom(PixelPoint scrolled, PixelSize content, PixelSize view);

// The most of the screen a drawing's window takes when it opens, in tenths.
inline constexpr int kScreenTenths = 9;

// The size a drawing's window opens at, whole being its size around the whole drawing without
// bars: that, where nine tenths of the screen have room for it, else as much as they take, with
// the bars that scroll to the rest.
PixelSize FirstWindowSize(PixelSize whole, PixelSize screen, PixelSize bars);

}  // namespace koris
