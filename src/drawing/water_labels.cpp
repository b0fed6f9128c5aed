#include "drawing/water_labels.h"

#include <algorithm>
#include <cstddef>

namespace koris {
namespace {

// What a label's ink covers around the height it hangs from, by the ascent and descent of the
// sheet's Japanese font: the depth's text above it and the date's below; and what a marker
// covers around its level.
constexpr double kAscent = 0.88;
constexpr double kDescent = 0.12;
constexpr double kLabelAbove = kLabelBaselineRise + kTextSize * kAscent;
constexpr double kLabelBelow = kLineHeight - kLabelBaselineRise + kSmallSize * kDescent;
constexpr double kMarkerAbove = kWaterTriangleHeight;

}  // namespace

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
    for (; other != heights.end() && *other - kMarkerAbove < label + kLabelBelow; ++other) {
      if (*other != marker) label = std::max(label, *other + kLabelAbove);
    }
    labels.push_back(label);
    free = label + apart;
  }
  return labels;
}

}  // namespace koris
