#pragma once
// The zooms a drawing's window steps through, by its buttons and by Ctrl and the wheel, and where
// the view stands after a step so that the point the user zoomed at stays where it was. Both
// windows zoom by these.
#include <iterator>

namespace koris {

// In percent of full size: from a quarter, where a long log fits a screen, to four times.
inline constexpr int kZoomSteps[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};
inline constexpr int kSmallestZoom = kZoomSteps[0];
inline constexpr int kLargestZoom = kZoomSteps[std::size(kZoomSteps) - 1];
// Full size, where the window opens and its button "100%" goes back to.
inline constexpr int kFullSize = 100;

// Pixels of the zoomed drawing per unit at percent, at the default density.
double ScaleAt(int percent);

// percent kept within the smallest and the largest step.
int ZoomWithinSteps(int percent);
// The next step above percent, or the largest.
int ZoomedIn(int percent);
// The next step below percent, or the smallest.
int ZoomedOut(int percent);

// The zoom buttons a window enables at percent: in below the largest step, out above the
// smallest.
struct ZoomButtons {
  bool in = false;
  bool out = false;
  friend bool operator==(const ZoomButtons&, const ZoomButtons&) = default;
};
ZoomButtons ZoomButtonsAt(int percent);

// The scroll offset (pixels of the scaled drawing at the view's edge) that keeps the drawing's
// point at pixel at of the view in place when the scale goes from before to after.
int OffsetKeeping(int offset, int at, double before, double after);

// The wheel turned with Ctrl held: each whole notch a step in or out. What turned short of a
// notch (a touchpad turns in small amounts) waits for the next turn.
class ZoomWheel {
 public:
  // A notch of a mouse wheel, as both systems count its turn.
  static constexpr int kNotch = 120;

  // The zoom after the wheel turned by delta (away from the user: positive) at percent.
  int Turned(int percent, int delta);

 private:
  int rest_ = 0;
};

}  // namespace koris
