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

bool PrintPages(QPrinter& printer, const PagedSheet& sheet) {
  const PageSize size = sheet.Size();
  printer.setFullPage(true);
  printer.setPageSize(
      QPageSize(QSizeF(size.width / kUnitsPerMillimetre, size.height / kUnitsPerMillimetre),
                QPageSize::Millimeter));
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The device's dots a unit of a quarter millimetre takes.
  const double zoom = printer.resolution() / 25.4 / kUnitsPerMillimetre;
  const QRect whole(0, 0, static_cast<int>(std::ceil(size.width * zoom)),
                    static_cast<int>(std::ceil(size.height * zoom)));
  for (std::size_t i = 0; i < sheet.Count(); ++i) {
    if (i > 0) printer.newPage();
    PaintDrawing(painter, sheet.Page(i), zoom, whole);
  }
  return painter.end();
}

}  // namespace koris
