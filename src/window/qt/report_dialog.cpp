#include "window/qt/report_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "window/qt/qt_text.h"

namespace koris {

void ShowReportDialog(QWidget* parent, TextView title, const std::vector<Text>& lines) {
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
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  dialog.resize(560, 300);
  dialog.exec();
}

}  // namespace koris
