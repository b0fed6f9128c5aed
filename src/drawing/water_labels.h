#pragma once
// The water levels' markers and their labels: a marker stands at its level, however crowded;
// a label moves down, clear of every other marker and of the label above. Heights are the
// sheet's units from depth 0 down.
#include <vector>

#include "drawing/sheet_pen.h"

namespace koris {

// A marker is a triangle this high standing on the level's line, pointing down at it.
inline constexpr double kWaterTriangleHeight = 7;
// A level above the ground is marked this far above the surface line, below the headings' text.
inline constexpr double kAboveGround = 8;

// A level's labels hang from a height just below its line, or two lines less a little below the
// labels above (the first below the surface line so): the depth's baseline a little above that
// height, beside the marker, and the date a line below, across the column.
inline constexpr double kLabelBelowLevel = 2;
inline constexpr double kCrowdedLabelsCloser = 2;
inline constexpr double kLabelBaselineRise = 3;

// What a label's ink covers around the height it hangs from, by the ascent and descent of the
// sheet's Japanese font (of its em): the depth's text above that height and the date's below.
inline constexpr double kFontAscent = 0.88;
inline constexpr double kFontDescent = 0.12;
inline constexpr double kLabelAbove = kLabelBaselineRise + kTextSize * kFontAscent;
inline constexpr double kLabelBelow = kLineHeight - kLabelBaselineRise + kSmallSize * kFontDescent;

// The height of a level's marker: its depth's, or above the surface for a level above it.
double MarkerHeight(double depth, double unitsPerMetre);

// The heights the labels hang from, for markers at the heights given, in the order the labels
// go down the column (the levels' depth order). Markers at one height share their labels'
// place: each of those labels may stand beside it.
std::vector<double> PlaceWaterLabels(const std::vector<double>& markers);

}  // namespace koris
