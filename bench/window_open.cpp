// koris-bench-window: the start-up of koris2nv (settings, drives, the loaded window) timed from
// the entry of main to the first paint of the window; prints the milliseconds and quits.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <optional>

#include "window/desktop_program.h"
#include "window/qt/qt_form1.h"
#include "window/qt/qt_message_boxes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Quits the event loop at the first paint inside the window (the form itself or any of its
// controls, whichever Qt paints first) and keeps the moment.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const QWidget& window) : window_(window) {}

  std::optional<Clock::time_point> seen;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && !seen && widget && widget->window() == &window_) {
      seen = Clock::now();
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QWidget& window_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const Clock::time_point start = Clock::now();
  QApplication app(argc, argv);
  koris::QtMessageBoxes boxes;
  koris::QtForm1 form(boxes);
  FirstPaint firstPaint(form);
  app.installEventFilter(&firstPaint);
  koris::DesktopProgram program;
  if (!program.Start(form)) return 1;
  // A window that never paints must not hang the benchmark.
  QTimer::singleShot(10000, &app, &QCoreApplication::quit);
  QApplication::exec();
  if (!firstPaint.seen) {
    std::fprintf(stderr, "koris-bench-window: the window was never painted\n");
    return 1;
  }
  const std::chrono::duration<double, std::milli> elapsed = *firstPaint.seen - start;
  std::printf("%.1f\n", elapsed.count());
  return 0;
}
