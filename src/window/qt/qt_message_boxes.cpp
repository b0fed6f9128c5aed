#include "window/qt/qt_message_boxes.h"

#include <QMessageBox>

#include "window/window_texts.h"
#include "window/qt/qt_text.h"

namespace koris {

BoxAnswer QtMessageBoxes::ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) {
  QMessageBox box(parent_);
  box.setWindowTitle(ToQString(title ? TextView(*title) : TextView(window_texts::kApplicationTitle)));
  box.setText(ToQString(text));
  switch (kind) {
    case BoxKind::YesNoQuestion:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case BoxKind::Exclamation:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case BoxKind::Information:
      box.setIcon(QMessageBox::Information);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case BoxKind::Plain:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return BoxAnswer::Yes;
    case QMessageBox::No:
      return BoxAnswer::No;
    default:
      return BoxAnswer::Ok;
  }
}

}  // namespace koris
