#include "window/background.h"

#include <QMouseEvent>

namespace koris {

Background::Background(QWidget* parent) : QWidget(parent) {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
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
