#pragma once
// How a delivery's sheets are written in this build.
#include "drawing/delivery_run.h"

namespace koris {

// PDF pages for page, painted by WritePdf, unless SVG is asked for or this build cannot write PDF
// (PdfWritable()); then SVG.
SheetWriting SheetWritingOfThisBuild(bool svgAsked, const PageSetup& page);

}  // namespace koris
