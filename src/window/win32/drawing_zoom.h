#pragma once
// The zooms the drawing window steps through, and where the view stands after a step so that the
// point the user zoomed at stays where it was.
namespace koris {

// In percent of full size: from a quarter, where a long log fits a screen, to four times.
inline constexpr int kZoomSteps[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};

// The next step above percent, or the largest.
int ZoomedIn(int percent);
// The next step below percent, or the smallest.
int ZoomedOut(int percent);

// The scroll offset (pixels of the scaled drawing at the view's edge) that keeps the drawing's
// point at pixel at of the view in place when the scale goes from before to after.
int OffsetKeeping(int offset, int at, double before, double after);

}  // namespace koris
