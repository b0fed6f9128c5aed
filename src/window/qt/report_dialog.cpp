#include "window/qt/report_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/qt/qt_text.h"
#include "window/window_texts.h"

namespace koris {
namespace {

// What the dialog ends with when left by the drawing button; Accepted and Rejected are 1 and 0.
constexpr int kDrawingChosen = 2;

}  // namespace

bool ShowReportDialog(QWidget* parent, TextView title, const std::vector<Text>& lines,
                      bool offerDrawing) {
  QDialog dialog(parent);
  dialog.setObjectName("Report");
  dialog.setWindowTitle(ToQString(title));
  auto* text = new QPlainTextEdit(&dialog);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList shown;
  for (const Text& line : lines) shown << ToQString(line);
  text->setPlainText(shown.join(u'\n'));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  if (offerDrawing) {
    QPushButton* drawing =
        buttons->addButton(ToQString(window_texts::kDrawingEntry), QDialogButtonBox::ActionRole);
    drawing->setObjectName("Drawing");
    QObject::connect(drawing, &QPushButton::clicked, &dialog,
                     [&dialog] { dialog.done(kDrawingChosen); });
  }
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  dialog.resize(560, 300);
  return dialog.exec() == kDrawingChosen;
}

}  // namespace koris
