#include "window/qt/background.h"

#include <QMouseEvent>

#include "window/form1_layout.h"

namespace koris {

Background::Background(QWidget* parent) : QWidget(parent) {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(form1::kGrey, form1::kGrey, form1::kGrey));
  setPalette(grey);
  setAutoFillBackground(true);
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
}

void Background::mouseMoveEvent(QMouseEvent* event) {
  // Moves over a label or frame reach this widget too, because those children let them pass.
  if (childAt(event->position().toPoint()) == nullptr && onBareMouseMove_) onBareMouseMove_();
  QWidget::mouseMoveEvent(event);
}

}  // namespace koris
