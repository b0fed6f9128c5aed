#include "window/win32/sheet_printer.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "window/win32/drawing_painter.h"
#include "window/win32/win32_text.h"

namespace koris {

PrinterPage PrinterPageOf(HDC printer) {
  return {GetDeviceCaps(printer, LOGPIXELSX),      GetDeviceCaps(printer, LOGPIXELSY),
          GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY),
          GetDeviceCaps(printer, HORZRES),         GetDeviceCaps(printer, VERTRES)};
}

Paper PaperOf(HDC printer) {
  const int dpiX = GetDeviceCaps(printer, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(printer, LOGPIXELSY);
  if (dpiX <= 0 || dpiY <= 0) return Paper::A4;
  return PaperMeasured(MillimetresOf(GetDeviceCaps(printer, PHYSICALWIDTH), dpiX),
                       MillimetresOf(GetDeviceCaps(printer, PHYSICALHEIGHT), dpiY));
}

void PaintPage(HDC dc, const LogDrawing& page, const PrinterPage& device) {
  const double scale = DotsPerUnit(device.dpiY);
  if (device.dpiX == device.dpiY || device.dpiX <= 0 || device.dpiY <= 0) {
    // The device's (0, 0) is the printable area's corner, offset from the paper's.
    PaintDrawing(dc, page, {scale, device.offsetX, device.offsetY, device.width, device.height});
    return;
  }
  // Dots that are not square (a draft mode, say): the page is painted in dots as tall as the
  // printer's, and GDI stretches it across to the printer's own, so the sheet keeps its width
  // in millimetres as well as its depths.
  const double across = static_cast<double>(device.dpiX) / device.dpiY;
  const int mode = SetGraphicsMode(dc, GM_ADVANCED);
  XFORM stretch{};
  stretch.eM11 = static_cast<FLOAT>(across);
  stretch.eM22 = 1;
  SetWorldTransform(dc, &stretch);
  PaintDrawing(dc, page,
               {scale, static_cast<int>(std::lround(device.offsetX / across)), device.offsetY,
                static_cast<int>(std::lround(device.width / across)), device.height});
  ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
  SetGraphicsMode(dc, mode);
}

bool PrintPages(HDC printer, TextView title, const PagedSheet& sheet) {
  const std::wstring name = ToWide(title);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = name.c_str();
  if (StartDocW(printer, &document) <= 0) return false;
  const PrinterPage device = PrinterPageOf(printer);
  for (std::size_t i = 0; i < sheet.Count(); ++i) {
    if (StartPage(printer) <= 0) {
      AbortDoc(printer);
      return false;
    }
    PaintPage(printer, sheet.Page(i), device);
    if (EndPage(printer) <= 0) {
      AbortDoc(printer);
      return false;
    }
  }
  return EndDoc(printer) > 0;
}

}  // namespace koris
