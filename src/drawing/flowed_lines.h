#pragma once
// A text in lines within a width, broken as Japanese is: for the labels of the sheet's narrow
// columns and the layers' names.
#include <vector>

#include "platform/text.h"

namespace koris {

// The lines of a text within width at size, broken between words: at a space (which
// goes), after a comma or a "・", between scripts (a kanji and its kana are one word). A word a
// little wider than a line, or of narrow characters (a number, a symbol), stands whole on a line
// of its own, written smaller; a longer one is broken between its characters.
std::vector<Text> FlowedLines(TextView text, double width, double size);

}  // namespace koris
