#include "window/drawing_zoom.h"

#include <algorithm>
#include <cmath>

namespace koris {

double ScaleAt(int percent) { return percent / 100.0; }

int ZoomWithinSteps(int percent) { return std::clamp(percent, kSmallestZoom, kLargestZoom); }

int ZoomedIn(int percent) {
  const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::end(kZoomSteps) ? kLargestZoom : *next;
}

int ZoomedOut(int percent) {
  const auto* next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::begin(kZoomSteps) ? kSmallestZoom : *std::prev(next);
}

ZoomButtons ZoomButtonsAt(int percent) {
  const bool in = percent < kLargestZoom;
  const bool out = percent > kSmallestZoom;
  return {in, out};
}

int OffsetKeeping(int offset, int at, double before, double after) {
  return static_cast<int>(std::lround((offset + at) * after / before)) - at;
}

int ZoomWheel::Turned(int percent, int delta) {
  rest_ += delta;
  for (; rest_ >= kNotch; rest_ -= kNotch) percent = ZoomedIn(percent);
  for (; rest_ <= -kNotch; rest_ += kNotch) percent = ZoomedOut(percent);
  return percent;
}

}  // namespace koris
