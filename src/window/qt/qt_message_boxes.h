#pragma once
// The real message boxes: modal QMessageBox with the icon and buttons of the code.
#include <QWidget>

#include "run/run_host.h"

namespace koris {

class QtMessageBoxes : public MessageBoxes {
 public:
  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override;
  // Boxes shown while the window is up are centred on it.
  void SetParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace koris
