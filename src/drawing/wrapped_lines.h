#pragma once
// A text set in lines of a width: the sheet's columns wrap their texts so.
#include <vector>

#include "platform/text.h"

namespace koris {

// The lines a text takes within width: cut at each "\" the data file writes for a new line, and
// wrapped where the next character would pass the width.
std::vector<Text> WrappedLines(TextView text, double width, double size);

}  // namespace koris
