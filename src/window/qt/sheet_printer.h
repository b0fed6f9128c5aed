#pragma once
// The sheet's pages (drawing/sheet_pages.h) on a printer, each made and painted by the window's
// painter in turn, so one page's shapes are held at a time.
#include <QPrinter>

#include "drawing/page_setup.h"
#include "drawing/sheet_pages.h"

namespace koris {

// The paper the printer is set to, as the sheet's pages know it, by its size (page_setup.h).
Paper PaperOf(const QPrinter& printer);

// Prints every page, each on paper of the sheet's setup, stood as it says, and whole (no margins
// of the printer's: the pages keep their own). False when the printer cannot start.
bool PrintPages(QPrinter& printer, const PagedSheet& sheet);

}  // namespace koris
