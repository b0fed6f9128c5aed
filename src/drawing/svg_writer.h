#pragma once
// The drawing as a self-contained SVG document: UTF-8, texts as text, fonts with Japanese
// fall-backs.
#include <string>
#include <string_view>

#include "drawing/log_drawing.h"

namespace koris {

std::string SvgOf(const LogDrawing& drawing);

// The same document in its parts, for a caller that writes each shape away as it is made: the
// start for a drawing's size, an element a shape, and the end.
std::string SvgStartOf(const LogDrawing& frame);
std::string SvgElementOf(const DrawnShape& shape);
inline constexpr std::string_view kSvgEnd = "</svg>\n";

}  // namespace koris
