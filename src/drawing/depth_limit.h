#pragma once
// How deep the sheet draws a log's readings. A reading below the log's end is no part of it: a
// mark for no water (99.99, 999.00), an elevation written for a depth, a slip of the pen. The
// sheet leaves it out and names it in a note, and never grows for it.
#include <optional>
#include <utility>

#include "platform/text.h"

namespace koris {

// Deeper than any boring: where a log tells neither its total depth nor a layer's, a depth
// beyond it is left out all the same.
inline constexpr double kDeepestDrawnMetres = 100000;

struct LogEnd {
  double metres = 0;
  Text written;  // as the file writes it, trimmed
};

// The log's end: its total depth, or its deepest layer where that is deeper; none where the
// file tells neither (a total depth of 0 tells nothing).
std::optional<LogEnd> LogEndOf(TextView totalDepth, std::optional<LogEnd> deepestLayer);

class DepthLimit {
 public:
  // collar: the elevation of the hole's top, where the header gives one.
  DepthLimit(std::optional<LogEnd> end, std::optional<double> collar)
      : end_(std::move(end)), collar_(collar) {}

  // The end in metres, where the log tells it.
  std::optional<double> End() const {
    return end_ ? std::optional<double>(end_->metres) : std::nullopt;
  }
  bool Holds(double depth) const;
  // The note naming a reading below the end: its kind as the sheet heads it, and its depth.
  Text Note(TextView kind, TextView depth) const;
  // A water level's note says too that the level may be an elevation, where it lies between
  // the collar less the log's depth and a metre above the collar.
  Text WaterNote(TextView depth, double level) const;

 private:
  std::optional<LogEnd> end_;
  std::optional<double> collar_;
};

}  // namespace koris
