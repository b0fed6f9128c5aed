#include "window/win32/opened_elsewhere.h"

#include <string>
#include <string_view>

namespace koris {

namespace {

// Local\ names it within the user's session; the suffix keeps the name the program's own.
constexpr wchar_t kMutexName[] = L"Local\\koris2nv-window-7d3f0c52";
// The property that marks the windows that take files: the program's own, once they are ready.
// Set and read through its atom, which the marking process holds, so no start leaves a reference
// to it behind in the system's table.
constexpr wchar_t kTakesFiles[] = L"koris2nv.TakesFilesOpenedElsewhere";
// WM_COPYDATA's own tag of the handed-over paths ("KOR1").
constexpr ULONG_PTR kPathsTag = 0x4B4F5231;
// The window answers at once, unless it is converting a file, which it finishes first.
constexpr UINT kAnswerWaitMs = 10000;

// The windows that take files, front to back.
std::vector<HWND> TakingWindows() {
  struct Search {
    ATOM mark;
    std::vector<HWND> windows;
  } search{GlobalFindAtomW(kTakesFiles), {}};
  if (search.mark == 0) return {};
  EnumWindows(
      [](HWND window, LPARAM found) {
        auto& [mark, windows] = *reinterpret_cast<Search*>(found);
        if (GetPropW(window, MAKEINTATOM(mark)) != nullptr) windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

}  // namespace

OtherStarts::OtherStarts()
    : mutex_(CreateMutexW(nullptr, FALSE, kMutexName)),
      running_(mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {}

OtherStarts::~OtherStarts() {
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

bool HandToRunningWindow(const std::vector<std::filesystem::path>& paths,
                         std::chrono::milliseconds wait) {
  std::wstring payload;
  for (const std::filesystem::path& path : paths) payload += path.wstring() + L'\0';
  COPYDATASTRUCT data{kPathsTag, static_cast<DWORD>(payload.size() * sizeof(wchar_t)),
                      payload.data()};
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    for (const HWND window : TakingWindows()) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      // This start is the one the user just made, so it may give the front to the window.
      AllowSetForegroundWindow(process);
      DWORD_PTR taken = FALSE;
      if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                              SMTO_ABORTIFHUNG, kAnswerWaitMs, &taken) != 0 &&
          taken == TRUE) {
        return true;
      }
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    Sleep(50);
  }
}

TakingFilesOpenedElsewhere::TakingFilesOpenedElsewhere(HWND window)
    : mark_(GlobalAddAtomW(kTakesFiles)) {
  if (mark_ != 0) SetPropW(window, MAKEINTATOM(mark_), reinterpret_cast<HANDLE>(1));
}

// The window is gone by now, and its properties with it.
TakingFilesOpenedElsewhere::~TakingFilesOpenedElsewhere() {
  if (mark_ != 0) GlobalDeleteAtom(mark_);
}

std::optional<std::vector<std::filesystem::path>> HandedPaths(const COPYDATASTRUCT& data) {
  if (data.dwData != kPathsTag || data.lpData == nullptr || data.cbData == 0 ||
      data.cbData % sizeof(wchar_t) != 0) {
    return std::nullopt;
  }
  // Each path ends with a NUL, the last one too.
  const std::wstring_view text(static_cast<const wchar_t*>(data.lpData),
                               data.cbData / sizeof(wchar_t));
  if (text.back() != L'\0') return std::nullopt;
  std::vector<std::filesystem::path> paths;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find(L'\0', start);
    std::filesystem::path path(text.substr(start, end - start));
    // A relative path would be taken from this window's current folder, not the sender's.
    if (!path.is_absolute()) return std::nullopt;
    paths.push_back(std::move(path));
    start = end + 1;
  }
  return paths;
}

void BringToFront(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(GetLastActivePopup(window));
}

}  // namespace koris
