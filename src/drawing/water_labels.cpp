#include "drawing/water_labels.h"

#include <algorithm>
#include <cstddef>

namespace koris {

double MarkerHeight(double depth, double unitsPerMetre) {
  return depth < 0 ? -kAboveGround : depth * unitsPerMetre;
}

std::vector<double> PlaceWaterLabels(const std::vector<double>& markers) {
  std::vector<double> heights = markers;
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  std::vector<double> labels;
  labels.reserve(markers.size());
  // The first label hangs below the surface line as a label hangs below the one above it.
  const double apart = 2 * kLineHeight - kCrowdedLabelsCloser;
  double free = apart;
  for (const double marker : markers) {
    double label = std::max(marker + kLabelBelowLevel, free);
    // The markers whose line is below the label's top, top down: the label moves below each
    // other one its ink would meet.
    auto other = std::upper_bound(heights.begin(), heights.end(), label - kLabelAbove);
    for (; other != heights.end() && *other - kWaterTriangleHeight < label + kLabelBelow; ++other) {
      if (*other != marker) label = std::max(label, *other + kLabelAbove);
    }
    labels.push_back(label);
    free = label + apart;
  }
  return labels;
}

}  // namespace koris
