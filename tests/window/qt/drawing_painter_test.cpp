// The Qt painter of a log's drawing: layer boundaries on the rows their depths give at every zoom
// (the Windows painter is held to the same rows), texts where their anchor puts them, and a long
// log painting no more than the part on view; the view's scroll bars.
#include "window/qt/drawing_painter.h"

#include <QImage>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "drawing/drawing_run.h"
#include "drawing/sheet_form.h"
#include "pdf/pdf_document.h"
#include "support/machine.h"
#include "window/qt/drawing_view.h"
#include "window/qt/sheet_printer.h"

namespace koris::test {
namespace {

QImage Painted(const LogDrawing& drawing, double zoom, const QRect& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintDrawing(painter, drawing, zoom, view);
  return image;
}

bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

// Each run of dark pixels down column x, from row from on: its first and last row.
std::vector<std::pair<int, int>> DarkRuns(const QImage& image, int x, int from) {
  std::vector<std::pair<int, int>> runs;
  for (int y = std::max(0, from); y < image.height(); ++y) {
    if (!Dark(image.pixel(x, y))) continue;
    const int top = y;
    while (y + 1 < image.height() && Dark(image.pixel(x, y + 1))) ++y;
    runs.emplace_back(top, y);
  }
  return runs;
}

double Middle(const std::pair<int, int>& run) { return (run.first + run.second) / 2.0; }

// The columns of the leftmost and rightmost dark pixel.
std::pair<int, int> InkColumns(const QImage& image) {
  int left = image.width();
  int right = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Dark(image.pixel(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

int LowestInkRow(const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Dark(image.pixel(x, y))) return y;
    }
  }
  return -1;
}

QString Rows(const std::vector<std::pair<int, int>>& runs) {
  QStringList shown;
  for (const auto& [top, bottom] : runs) shown << QString("%1-%2").arg(top).arg(bottom);
  return shown.join(' ');
}

// A log of many layers a metre thick, as the layout draws it: the fills, then a boundary line and
// a name for each, in a column outlined from top to bottom.
LogDrawing ManyLayers(int count) {
  LogDrawing drawing;
  drawing.width = 400;
  drawing.depthTop = 20;
  drawing.unitsPerMetre = 40;
  drawing.height = drawing.depthTop + count * drawing.unitsPerMetre + 20;
  for (int i = 0; i < count; ++i) {
    const double top = drawing.depthTop + i * drawing.unitsPerMetre;
    drawing.shapes.push_back(
        DrawnRect{{70, top, 130, top + drawing.unitsPerMetre}, Colour{200, 200, 200}, {}, 1});
  }
  for (int i = 0; i < count; ++i) {
    const double bottom = drawing.depthTop + (i + 1) * drawing.unitsPerMetre;
    drawing.shapes.push_back(DrawnPath{{{70, bottom}, {300, bottom}}, {}, Colour{}, 1, false});
    drawing.shapes.push_back(
        DrawnText{{136, bottom - 10}, u"砂", 12, TextAnchor::Start, false, Colour{}});
  }
  const double end = drawing.depthTop + count * drawing.unitsPerMetre;
  drawing.shapes.push_back(DrawnRect{{70, drawing.depthTop, 130, end}, {}, Colour{}, 1});
  return drawing;
}

}  // namespace

class DrawingPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const std::filesystem::path examples =
        std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples";
    std::filesystem::copy(examples / "data", machine_.dataFolder,
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(examples / "sample.jdf", machine_.driveC / "sample.jdf");
    auto drawn = DrawLog(*machine_.session, u"C:\\sample.jdf");
    QVERIFY(std::holds_alternative<LogDrawing>(drawn));
    sample_ = std::get<LogDrawing>(std::move(drawn));
  }

  // Each boundary of the sample's layers, and the column's top and bottom, is one dark run down
  // the middle of the column, within a pixel of its depth; nothing else is dark there.
  void layerBoundariesLandOnTheRowsOfTheirDepths_data() {
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.25, 0.5, 1.0, 1.5, 2.0, 4.0}) {
      QTest::addRow("%d %%", static_cast<int>(zoom * 100)) << zoom;
    }
  }
  void layerBoundariesLandOnTheRowsOfTheirDepths() {
    QFETCH(double, zoom);
    const LogDrawing& drawing = sample_;
    // The whole drawing at full size, kept to look at; a strip of the column at the others, so
    // the part on view starts away from the drawing's corner.
    const int middle = static_cast<int>(kSoilSheet.Of(ColumnKind::Log).Middle() * zoom);
    const QRect view = zoom == 1
                           ? QRect(0, 0, static_cast<int>(std::ceil(drawing.width)),
                                   static_cast<int>(std::ceil(drawing.height)))
                           : QRect(middle - 5, 0, 11, static_cast<int>(drawing.height * zoom));
    const QImage image = Painted(drawing, zoom, view);
    if (zoom == 1)
      QVERIFY(image.save(QString::fromStdString((machine_.scratch / "sample.png").string())));

    const double top = drawing.depthTop * zoom;
    const std::vector<std::pair<int, int>> found =
        DarkRuns(image, middle - view.left(), static_cast<int>(top) - 1);
    std::vector<double> expected;
    for (const double depth : {0.0, 1.2, 3.5, 6.8, 9.4, 15.0}) {
      expected.push_back((drawing.depthTop + depth * drawing.unitsPerMetre) * zoom);
    }
    const int lineWidth = std::max(1, static_cast<int>(std::lround(zoom)));
    QVERIFY2(found.size() == expected.size(), qPrintable(Rows(found)));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      QVERIFY2(std::abs(Middle(found[i]) - expected[i]) <= 1,
               qPrintable(Rows(found) + QString(" at %1").arg(expected[i])));
      QVERIFY2(found[i].second - found[i].first + 1 <= lineWidth, qPrintable(Rows(found)));
    }
  }

  // The first page of the sample's sheet, painted here at full size and written as PDF then
  // rendered at the same resolution (a unit is a quarter millimetre: 101.6 dots an inch), has
  // its boundaries on the same rows within a pixel down the middle of the log column.
  void pdfBoundariesLandOnTheRowsThePainterPaints() {
    auto sheet = DrawLogSheet(*machine_.session, u"C:\\sample.jdf", {100, Paper::A4});
    QVERIFY(std::holds_alternative<PagedSheet>(sheet));
    const PagedSheet& pages = std::get<PagedSheet>(sheet);
    QCOMPARE(pages.Count(), std::size_t{1});
    const LogDrawing page = pages.Page(0);
    const QImage painted =
        Painted(page, 1, QRect(0, 0, static_cast<int>(page.width), static_cast<int>(page.height)));

    const std::unique_ptr<WholeFile> written = machine_.files->CreateWhole(u"C:\\sheet.pdf");
    WritePdf(pages, *written);
    written->Commit();
    const std::filesystem::path file = machine_.OnC("sheet.pdf");
    const std::filesystem::path prefix = machine_.scratch / "sheet";
    const std::string command = "pdftoppm -r 101.6 -aa no -aaVector no -png -singlefile '" +
                                file.string() + "' '" + prefix.string() + "'";
    QCOMPARE(std::system(command.c_str()), 0);
    const QImage rendered(QString::fromStdString(prefix.string() + ".png"));
    QVERIFY(!rendered.isNull());
    QVERIFY(std::abs(rendered.height() - painted.height()) <= 1);

    const int x = static_cast<int>(kSoilSheet.Of(ColumnKind::Log).Middle());
    const int from = static_cast<int>(page.depthTop) - 1;
    const std::vector<std::pair<int, int>> expected = DarkRuns(painted, x, from);
    const std::vector<std::pair<int, int>> found = DarkRuns(rendered, x, from);
    QVERIFY2(expected.size() == 6, qPrintable(Rows(expected)));
    QVERIFY2(found.size() == expected.size(), qPrintable(Rows(found) + " / " + Rows(expected)));
    for (std::size_t i = 0; i < found.size(); ++i) {
      QVERIFY2(std::abs(Middle(found[i]) - Middle(expected[i])) <= 1,
               qPrintable(Rows(found) + " / " + Rows(expected)));
    }
  }

  // The drawing window's printing, to a PDF file: a page of paper for each of the sheet's pages
  // in the sheet's order, of the paper the printer is set to (told by its size, either way
  // round) and portrait, with the sheet's text on them.
  void printsTheSampleToAPdfFile_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("sideways");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("size");
    // As pdfinfo gives a page's size, in whole points.
    const QString a4 = "595 x 842 pts (A4)";
    const QString a3 = "842 x 1191 pts (A3)";
    QTest::addRow("1:100 A4") << 100 << int(QPageSize::A4) << false << 1 << a4;
    QTest::addRow("1:50 A4") << 50 << int(QPageSize::A4) << false << 2 << a4;
    QTest::addRow("1:50 A3") << 50 << int(QPageSize::A3) << false << 1 << a3;
    QTest::addRow("1:50 A3 on its side") << 50 << int(QPageSize::A3) << true << 1 << a3;
    QTest::addRow("1:50 Letter, as A4") << 50 << int(QPageSize::Letter) << false << 2 << a4;
  }
  void printsTheSampleToAPdfFile() {
    QFETCH(int, scale);
    QFETCH(int, paper);
    QFETCH(bool, sideways);
    QFETCH(int, pages);
    QFETCH(QString, size);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path file = machine_.scratch / "printed.pdf";
    printer.setOutputFileName(QString::fromStdString(file.string()));
    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
    if (sideways) printer.setPageOrientation(QPageLayout::Landscape);
    auto sheet = DrawLogSheet(*machine_.session, u"C:\\sample.jdf", {scale, PaperOf(printer)});
    QVERIFY(std::holds_alternative<PagedSheet>(sheet));
    QCOMPARE(std::get<PagedSheet>(sheet).Count(), static_cast<std::size_t>(pages));
    QVERIFY(PrintPages(printer, std::get<PagedSheet>(sheet)));

    const auto output = [](const std::string& command) {
      std::string out;
      FILE* pipe = popen(command.c_str(), "r");
      char buffer[4096];
      for (std::size_t read; pipe && (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, read);
      }
      if (pipe) pclose(pipe);
      return QString::fromStdString(out);
    };
    const QString info = output("pdfinfo '" + file.string() + "'");
    QVERIFY2(info.contains(QString("Pages:           %1").arg(pages)), qPrintable(info));
    QVERIFY2(info.contains(size), qPrintable(info));
    const QString text = output("pdftotext '" + file.string() + "' -");
    for (const char* expected : {"ボーリング柱状図", "砂質シルト", "9.40", "50/15"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    // The lowest line of each page is its number, "n / m" (the PDF keeps no spaces).
    for (int page = 1; page <= pages; ++page) {
      const std::string number = std::to_string(page);
      const QString onPage =
          output("pdftotext -layout -f " + number + " -l " + number + " '" + file.string() + "' -");
      const QString lowest = onPage.trimmed().split('\n').last().remove(' ');
      QCOMPARE(lowest, QString("%1/%2").arg(page).arg(pages));
    }
  }

  // A printer that cannot start its document says so, for the window's box.
  void aPrinterThatCannotStartSaysSo() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(
        QString::fromStdString((machine_.scratch / "no folder" / "printed.pdf").string()));
    auto sheet = DrawLogSheet(*machine_.session, u"C:\\sample.jdf", {100, Paper::A4});
    QVERIFY(std::holds_alternative<PagedSheet>(sheet));
    QVERIFY(!PrintPages(printer, std::get<PagedSheet>(sheet)));
  }

  // Start puts the text's left edge at the point, Middle its middle, End its right edge; the point
  // is on the baseline, so letters without descenders end just above it.
  void textStandsWhereItsAnchorSays_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<double>("inkMiddle");  // where the ink's middle is, less the point's x
    QTest::addColumn<double>("slack");
    QTest::addRow("start") << int(TextAnchor::Start) << 30.0 << 12.0;
    QTest::addRow("middle") << int(TextAnchor::Middle) << 0.0 << 3.0;
    QTest::addRow("end") << int(TextAnchor::End) << -30.0 << 12.0;
  }
  void textStandsWhereItsAnchorSays() {
    QFETCH(int, anchor);
    QFETCH(double, inkMiddle);
    QFETCH(double, slack);
    LogDrawing drawing;
    drawing.width = 200;
    drawing.height = 60;
    drawing.shapes.push_back(DrawnText{
        {100, 40}, u"HHHHHH", 12, static_cast<TextAnchor>(anchor), true, Colour{0, 0, 0}});
    const QImage image = Painted(drawing, 2, QRect(0, 0, 400, 120));
    const auto [left, right] = InkColumns(image);
    QVERIFY2(right - left > 30, qPrintable(QString("%1..%2").arg(left).arg(right)));
    const double middle = (left + right) / 2.0 - 200;
    QVERIFY2(std::abs(middle - inkMiddle * 2) <= slack * 2,
             qPrintable(QString("%1..%2").arg(left).arg(right)));
    if (anchor == int(TextAnchor::Start)) QVERIFY(left >= 199 && left <= 206);
    if (anchor == int(TextAnchor::End)) QVERIFY(right <= 201 && right >= 194);
    QVERIFY2(std::abs(LowestInkRow(image) - 79) <= 1,
             qPrintable(QString::number(LowestInkRow(image))));
  }

  // A view far down a log of 20,000 layers paints the few shapes that meet it, with the
  // boundaries on their rows and the column's long sides through it, at full size and at 400 %.
  void aLongLogPaintsOnlyThePartOnView_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("400 %") << 4.0;
  }
  void aLongLogPaintsOnlyThePartOnView() {
    QFETCH(double, zoom);
    const LogDrawing drawing = ManyLayers(20000);
    const double at = (drawing.depthTop + 15000 * drawing.unitsPerMetre + 10) * zoom;
    const QRect view(0, static_cast<int>(at), static_cast<int>(400 * zoom), 300);
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const std::size_t painted = PaintDrawing(painter, drawing, zoom, view);
    painter.end();

    const std::size_t layersOnView = static_cast<std::size_t>(300 / (40 * zoom)) + 2;
    QVERIFY2(painted <= 3 * layersOnView + 1, qPrintable(QString::number(painted)));
    const std::vector<std::pair<int, int>> found = DarkRuns(image, static_cast<int>(100 * zoom), 0);
    QVERIFY(!found.empty());
    for (const auto& run : found) {
      const double y = (view.top() + Middle(run)) / zoom;
      const double fromBoundary = std::remainder(y - drawing.depthTop, drawing.unitsPerMetre);
      QVERIFY2(std::abs(fromBoundary * zoom) <= 1, qPrintable(Rows(found)));
    }
    // The column's sides: dark all the way down the view, at x = 70 and 130.
    for (const double side : {70.0, 130.0}) {
      const int x = static_cast<int>(side * zoom);
      QVERIFY2(Dark(image.pixel(x, 0)) && Dark(image.pixel(x, image.height() - 1)),
               qPrintable(QString::number(side)));
    }
  }

  // A view as large as the drawing shows it whole without scroll bars, even after it was small
  // (a bar it needed then took room that kept the bar needed); a smaller view scrolls exactly
  // over what it cannot show, a bar one way taking room from the other.
  void theScrollBarsCoverWhatTheViewCannotShow() {
    LogDrawing drawing;
    drawing.width = 300;
    drawing.height = 200;
    DrawingView view(drawing, nullptr);
    view.resize(50, 50);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto ranges = [&] {
      QCoreApplication::processEvents();
      return QSize(view.horizontalScrollBar()->maximum(), view.verticalScrollBar()->maximum());
    };

    view.resize(view.sizeHint());
    QCOMPARE(ranges(), QSize(0, 0));
    QVERIFY(!view.horizontalScrollBar()->isVisible() && !view.verticalScrollBar()->isVisible());
    QCOMPARE(view.viewport()->size(), QSize(300, 200));

    view.resize(view.sizeHint() - QSize(10, 0));
    const QSize narrower = ranges();
    QCOMPARE(narrower, QSize(300, 200) - view.viewport()->size());
    QVERIFY(narrower.width() > 10 && narrower.height() > 0);
  }

 private:
  TestMachine machine_;
  LogDrawing sample_;
};

}  // namespace koris::test

QTEST_MAIN(koris::test::DrawingPainterTest)
#include "drawing_painter_test.moc"
