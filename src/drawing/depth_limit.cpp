#include "drawing/depth_limit.h"

#include "drawing/depth_numbers.h"
#include "drawing/drawing_texts.h"
#include "text/fields.h"

namespace koris {
namespace {

// A water level this far above the collar, at most, may still be the water's elevation.
constexpr double kElevationAboveCollar = 1;

}  // namespace

std::optional<LogEnd> LogEndOf(TextView totalDepth, std::optional<LogEnd> deepestLayer) {
  const std::optional<double> total = MetresOf(totalDepth);
  if (!total || *total <= 0 || (deepestLayer && deepestLayer->metres > *total)) {
    return deepestLayer;
  }
  return LogEnd{*total, TrimSpaces(totalDepth)};
}

bool DepthLimit::Holds(double depth) const {
  return depth <= (end_ ? end_->metres : kDeepestDrawnMetres);
}

Text DepthLimit::Note(TextView kind, TextView depth) const {
  const Text trimmed = TrimSpaces(depth);
  return end_ ? drawing_texts::BelowTheEnd(kind, trimmed, end_->written)
              : drawing_texts::TooDeep(kind, trimmed);
}

Text DepthLimit::WaterNote(TextView depth, double level) const {
  Text note = Note(drawing_texts::kWaterLevel, depth);
  if (end_ && collar_ && level >= *collar_ - end_->metres &&
      level <= *collar_ + kElevationAboveCollar) {
    note += drawing_texts::kMayBeElevation;
  }
  return note;
}

}  // namespace koris
