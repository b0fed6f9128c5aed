/*
 * Steps the zoom through kZoomSteps, and moves the scroll offset so that the point zoomed at stays
 * put.
 */
#include "window/win32/drawing_zoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace koris {

int ZoomedIn(int percent) {
  const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::end(kZoomSteps) ? kZoomSteps[std::size(kZoomSteps) - 1] : *next;
}

int ZoomedOut(int percent) {
  const auto* next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::begin(kZoomSteps) ? kZoomSteps[0] : *std::prev(next);
}

int OffsetKeeping(int offset, int at, double before, double after) {
  // The drawing's pixel under at, rescaled, less at: offset 100, at 50, scale 1 to 2 gives 300 -
  // 50 = 250.
  return static_cast<int>(std::lround((offset + at) * after / before)) - at;
}

}  // namespace koris
