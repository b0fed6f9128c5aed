/*
 * Builds and runs the modal drawing window: a DrawingView above a row of zoom buttons and a
 * percent label, then SVG-save, print and close buttons. One lambda keeps the label and the zoom
 * buttons' enabling in step with the view, run once at start and again on each zoom change. Saving
 * asks a file dialog and hands the chosen path to the caller's save. Printing asks the print
 * dialog, then lays out pages for the paper chosen there. The window is first sized from its
 * natural size, the screen's free room and the scroll-bar width.
 */
#include "window/qt/drawing_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

#include "window/drawing_fit.h"
#include "window/drawing_zoom.h"
#include "window/qt/drawing_view.h"
#include "window/qt/qt_text.h"
#include "window/qt/sheet_printer.h"
#include "window/window_texts.h"

namespace koris {
namespace {

QPushButton* Button(const char* name, TextView caption, QWidget* parent) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  // In a dialog, push buttons are auto-default, so Return would press one; this keeps Return from
  // triggering zoom, save or print.
  button->setAutoDefault(false);
  return button;
}

void AskAndSave(QWidget* parent, const std::filesystem::path& proposed,
                const std::function<void(const std::filesystem::path&)>& save) {
  QString caption = ToQString(window_texts::kSaveSvg);
  // The file dialog's title is the button's caption without its ellipsis.
  caption.remove(u'…');
  // A proposal with no folder, such as "log.svg" alone, opens the dialog in the current directory.
  const QString folder = proposed.has_parent_path()
                             ? QString::fromStdU16String(proposed.parent_path().u16string())
                             : QDir::currentPath();
  QFileDialog dialog(parent, caption, folder, ToQString(window_texts::kSvgFiles));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A typed name without extension, such as "a", is saved as "a.svg".
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  dialog.selectFile(QString::fromStdU16String(proposed.filename().u16string()));
  // Cancelling, or accepting with no file, calls nothing, so nothing is written.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  save(std::filesystem::path(dialog.selectedFiles().front().toStdU16String()));
}

// The system's print dialog on A4, then the sheet's pages for the paper chosen there; a box over
// this window when the printer fails, as the Windows window says it. A sheet that could not be
// laid out was said so by the one who lays it out.
void AskAndPrint(QWidget* parent, const SheetPages& pages) {
  QPrinter printer(QPrinter::HighResolution);
  // A4 is set before the dialog so that it opens on A4; the user may pick other paper there.
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::optional<PagedSheet> sheet = pages(WindowPrintSetup(PaperOf(printer)));
  if (sheet && !PrintPages(printer, *sheet)) {
    QMessageBox::warning(parent, ToQString(window_texts::kApplicationTitle),
                         ToQString(window_texts::kPrintFailed));
  }
}

}  // namespace

void ShowDrawingDialog(QWidget* parent, TextView title, const LogDrawing& drawing,
                       const std::filesystem::path& proposed,
                       const std::function<void(const std::filesystem::path&)>& save,
                       const SheetPages& pages) {
  QDialog dialog(parent);
  dialog.setObjectName("Drawing");
  dialog.setWindowTitle(ToQString(title));
  auto* view = new DrawingView(drawing, &dialog);
  QPushButton* zoomIn = Button("ZoomIn", window_texts::kZoomIn, &dialog);
  QPushButton* zoomOut = Button("ZoomOut", window_texts::kZoomOut, &dialog);
  QPushButton* actual = Button("ZoomActual", window_texts::kZoomActual, &dialog);
  auto* shown = new QLabel(&dialog);
  shown->setObjectName("Zoom");
  QPushButton* saveSvg = Button("SaveSvg", window_texts::kSaveSvg, &dialog);
  QPushButton* print = Button("Print", window_texts::kPrint, &dialog);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  zoomIn->setShortcut(QKeySequence::ZoomIn);
  zoomOut->setShortcut(QKeySequence::ZoomOut);

  // Captures the widget pointers by value, so it stays valid when the view calls it later on each
  // zoom change.
  const auto zoomChanged = [=] {
    shown->setText(ToQString(window_texts::ZoomShown(view->ZoomPercent())));
    const ZoomButtons enabled = ZoomButtonsAt(view->ZoomPercent());
    zoomIn->setEnabled(enabled.in);
    zoomOut->setEnabled(enabled.out);
  };
  // Run once now so the label and buttons match the starting zoom before any change.
  zoomChanged();
  view->OnZoomChanged(zoomChanged);
  // Both buttons zoom about the middle of the visible part, keeping the centre in place.
  QObject::connect(zoomIn, &QPushButton::clicked, view, [view] { view->ZoomIn(view->Middle()); });
  QObject::connect(zoomOut, &QPushButton::clicked, view, [view] { view->ZoomOut(view->Middle()); });
  QObject::connect(actual, &QPushButton::clicked, view, [view] { view->SetZoom(kFullSize); });
  // These lambdas capture locals by reference; that holds because exec below returns only after
  // the dialog closes.
  QObject::connect(saveSvg, &QPushButton::clicked, &dialog,
                   [&] { AskAndSave(&dialog, proposed, save); });
  QObject::connect(print, &QPushButton::clicked, &dialog, [&] { AskAndPrint(&dialog, pages); });
  QObject::connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  for (QWidget* widget : {static_cast<QWidget*>(zoomIn), static_cast<QWidget*>(zoomOut),
                          static_cast<QWidget*>(actual), static_cast<QWidget*>(shown)}) {
    buttons->addWidget(widget);
  }
  buttons->addStretch();
  buttons->addWidget(saveSvg);
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(view);
  layout->addLayout(buttons);

  // Without a parent, the primary screen's free room bounds the first size.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize room = screen->availableGeometry().size();
  const QSize whole = dialog.sizeHint();
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const PixelSize size =
      FirstWindowSize({whole.width(), whole.height()}, {room.width(), room.height()}, {bar, bar});
  dialog.resize(size.width, size.height);
  // Focus starts on the drawing, not on a button.
  view->setFocus();
  // Blocks until closed; the buttons, view and layouts are children of the stack dialog and go
  // with it on return.
  dialog.exec();
}

}  // namespace koris
