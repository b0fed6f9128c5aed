#pragma once
// Finds a window the test itself made. The window tests run in several processes at once on one
// desktop, where FindWindowW may well return another test's report or drawing of the same title.
#include <windows.h>

#include <cwchar>

namespace koris::test {

// The top-level window of this thread of that class and, unless title is null, that title.
inline HWND ThreadWindow(const wchar_t* className, const wchar_t* title) {
  struct Sought {
    const wchar_t* className;
    const wchar_t* title;
    HWND found;
  } sought{className, title, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Sought*>(data);
        wchar_t name[256] = {};
        GetClassNameW(window, name, 256);
        if (std::wcscmp(name, s.className) != 0) return TRUE;
        if (s.title != nullptr) {
          wchar_t text[512] = {};
          GetWindowTextW(window, text, 512);
          if (std::wcscmp(text, s.title) != 0) return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&sought));
  return sought.found;
}

}  // namespace koris::test
