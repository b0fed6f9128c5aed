#pragma once
// The sheet's pages (drawing/sheet_pages.h) on a printer's device context, each made and painted
// by the window's painter in turn at the printer's resolution, the page's corner on the paper's
// corner, so one page's shapes are held at a time.
#include <windows.h>

#include "drawing/log_drawing.h"
#include "drawing/page_setup.h"
#include "drawing/sheet_pages.h"
#include "platform/text.h"

namespace koris {

// What a printer's device context says of its paper, in its dots: the dots an inch across and
// down, where the printable area starts on the paper and how large it is.
struct PrinterPage {
  int dpiX = 0;
  int dpiY = 0;
  int offsetX = 0;
  int offsetY = 0;
  int width = 0;
  int height = 0;
};

PrinterPage PrinterPageOf(HDC printer);

// The paper the printer is set to, by its size (page_setup.h).
Paper PaperOf(HDC printer);

// Paints one page into the device, a unit of a quarter millimetre taking the dots it takes there.
void PaintPage(HDC dc, const LogDrawing& page, const PrinterPage& device);

// Prints every page of the sheet as a document named title. False when the printer cannot start
// or fails on the way.
bool PrintPages(HDC printer, TextView title, const PagedSheet& sheet);

}  // namespace koris
