#pragma once
// Acts from within the modal loops a test's call runs (a menu's, a dialog's, the drawing
// window's), on a timer of the thread: each step in turn, until it says it is done.
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

namespace koris::test {

class FromModalLoop {
 public:
  explicit FromModalLoop(std::function<bool()> act)
      : FromModalLoop(std::vector<std::function<bool()>>{std::move(act)}) {}
  explicit FromModalLoop(std::vector<std::function<bool()>> steps)
      : timer_(SetTimer(nullptr, 0, 20, Tick)) {
    Steps() = std::move(steps);
  }
  ~FromModalLoop() {
    KillTimer(nullptr, timer_);
    Steps().clear();
  }
  FromModalLoop(const FromModalLoop&) = delete;
  FromModalLoop& operator=(const FromModalLoop&) = delete;

  // Whether every step was done.
  static bool Done() { return Steps().empty(); }

 private:
  static std::vector<std::function<bool()>>& Steps() {
    static std::vector<std::function<bool()>> steps;
    return steps;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (Steps().empty()) return;
    // The step may start a loop of its own, whose timer ticks come here meanwhile: it is taken
    // off first, so the next step runs from there.
    std::function<bool()> step = Steps().front();
    Steps().erase(Steps().begin());
    if (!step()) Steps().insert(Steps().begin(), std::move(step));
  }
  UINT_PTR timer_;
};

}  // namespace koris::test
