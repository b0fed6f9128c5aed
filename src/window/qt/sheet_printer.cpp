#include "window/qt/sheet_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <cmath>

#include "drawing/sheet_form.h"
#include "window/qt/drawing_painter.h"

namespace koris {

Paper PaperOf(const QPrinter& printer) {
  const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
  return PaperMeasured(paper.width(), paper.height());
}

bool PrintPages(QPrinter& printer, const PagedSheet& sheet) {
  const PageSetup& setup = sheet.Setup();
  const PageSize paper = PageSizeOf(setup.paper, Orientation::Portrait);
  printer.setFullPage(true);
  printer.setPageSize(
      QPageSize(QSizeF(paper.width / kUnitsPerMillimetre, paper.height / kUnitsPerMillimetre),
                QPageSize::Millimeter));
  printer.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double zoom = DotsPerUnit(printer.resolution());
  const PageSize size = sheet.Size();
  const QRect whole(0, 0, static_cast<int>(std::ceil(size.width * zoom)),
                    static_cast<int>(std::ceil(size.height * zoom)));
  for (std::size_t i = 0; i < sheet.Count(); ++i) {
    if (i > 0) printer.newPage();
    PaintDrawing(painter, sheet.Page(i), zoom, whole);
  }
  return painter.end();
}

}  // namespace koris
