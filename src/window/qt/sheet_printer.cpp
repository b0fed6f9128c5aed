#include "window/qt/sheet_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <cmath>

#include "drawing/sheet_columns.h"
#include "window/qt/drawing_painter.h"

namespace koris {

Paper PaperOf(const QPrinter& printer) {
  return printer.pageLayout().pageSize().id() == QPageSize::A3 ? Paper::A3 : Paper::A4;
}

bool PrintPages(QPrinter& printer, const std::vector<LogDrawing>& pages) {
  if (pages.empty()) return true;
  const LogDrawing& first = pages.front();
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QSizeF(first.width / kUnitsPerMillimetre,
                                       first.height / kUnitsPerMillimetre),
                                QPageSize::Millimeter));
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The device's dots a unit of a quarter millimetre takes.
  const double zoom = printer.resolution() / 25.4 / kUnitsPerMillimetre;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer.newPage();
    const LogDrawing& page = pages[i];
    PaintDrawing(painter, page, zoom,
                 QRect(0, 0, static_cast<int>(std::ceil(page.width * zoom)),
                       static_cast<int>(std::ceil(page.height * zoom))));
  }
  return painter.end();
}

}  // namespace koris
