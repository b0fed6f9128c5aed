#pragma once
// Files opened from Explorer arrive in one window: Explorer starts the program once per file of a
// selection, so a start that finds the program's window running hands its files over to that
// window (WM_COPYDATA, whole paths in UTF-16) and ends without a window of its own.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace koris {

// Whether another start of the program runs in this user's session, told by a named mutex that
// this process holds from now on, so that the starts after it see it in turn.
class OtherStarts {
 public:
  OtherStarts();
  ~OtherStarts();
  OtherStarts(const OtherStarts&) = delete;
  OtherStarts& operator=(const OtherStarts&) = delete;

  bool Running() const { return running_; }

 private:
  HANDLE mutex_;
  bool running_;
};

// How long a start waits for the running window to take its files: the starts of one selection
// begin together, before the first of them has a window.
inline constexpr std::chrono::milliseconds kWaitForRunningWindow{5000};

// Hands paths (whole) to a window that takes files opened elsewhere, the frontmost first, and lets
// it come to the front. False when no such window took them within wait.
bool HandToRunningWindow(const std::vector<std::filesystem::path>& paths,
                         std::chrono::milliseconds wait);

// While it lives, later starts hand their files to window, which reads them with HandedPaths.
class TakingFilesOpenedElsewhere {
 public:
  explicit TakingFilesOpenedElsewhere(HWND window);
  ~TakingFilesOpenedElsewhere();
  TakingFilesOpenedElsewhere(const TakingFilesOpenedElsewhere&) = delete;
  TakingFilesOpenedElsewhere& operator=(const TakingFilesOpenedElsewhere&) = delete;

 private:
  ATOM mark_;
};

// The paths a WM_COPYDATA of another start carries; nothing for other data, for data cut short
// and for a path that is not whole.
std::optional<std::vector<std::filesystem::path>> HandedPaths(const COPYDATASTRUCT& data);

// window in front of the user, restored when minimised; when it has a box open, that box.
void BringToFront(HWND window);

}  // namespace koris
