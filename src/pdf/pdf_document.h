#pragma once
// The pages of a sheet (sheet_pages.h) as one PDF document in memory, for the caller to write
// whole: vector shapes, the text set in the drawing's Japanese font, embedded as a subset and
// selectable.
#include <optional>
#include <string>
#include <vector>

#include "drawing/sheet_pages.h"

namespace koris {

// The document, a PDF page of the page's size for each page (a unit is a quarter millimetre),
// each page made, painted and let go before the next;
// nothing where this build cannot write PDF (the Windows build prints from its window instead).
// Throws std::runtime_error with cairo's reason where cairo fails (out of memory).
std::optional<std::string> PdfOf(const PagedSheet& pages);

}  // namespace koris
