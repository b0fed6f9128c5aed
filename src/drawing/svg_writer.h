#pragma once
// The drawing as a self-contained SVG document: UTF-8, texts as text, fonts with Japanese
// fall-backs.
#include <string>

#include "drawing/log_drawing.h"

namespace koris {

std::string SvgOf(const LogDrawing& drawing);

}  // namespace koris
