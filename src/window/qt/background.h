#pragma once
// The picture box behind every control: light grey, and it reports the pointer moving over its
// bare background (not over a control it holds).
#include <QWidget>
#include <functional>

namespace koris {

class Background : public QWidget {
 public:
  explicit Background(QWidget* parent);

  void OnBareMouseMove(std::function<void()> handler) { onBareMouseMove_ = std::move(handler); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onBareMouseMove_;
};

}  // namespace koris
