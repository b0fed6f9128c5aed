#include "window/qt/qt_message_boxes.h"

#include <QMessageBox>

#include "run/messages.h"
#include "window/qt/qt_text.h"

namespace koris {

int QtMessageBoxes::ShowMessage(TextView text, int code, const std::optional<Text>& title) {
  QMessageBox box(parent_);
  box.setWindowTitle(ToQString(title ? TextView(*title) : TextView(messages::kApplicationTitle)));
  box.setText(ToQString(text));
  switch (code) {
    case kYesNoQuestion:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case kOkExclamation:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case kOkInformation:
      box.setIcon(QMessageBox::Information);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    default:
      return kAnswerOk;
  }
}

}  // namespace koris
