#include "window/win32/window_class.h"

namespace koris {

void RegisterWindowClass(HINSTANCE instance, const WindowClass& type) {
  WNDCLASSEXW made{};
  made.cbSize = sizeof made;
  if (GetClassInfoExW(instance, type.name, &made)) return;
  made = {};
  made.cbSize = sizeof made;
  made.style = type.style;
  made.lpfnWndProc = type.proc;
  made.hInstance = instance;
  made.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  made.hbrBackground = type.background;
  if (type.icon != 0) made.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(type.icon));
  made.lpszClassName = type.name;
  RegisterClassExW(&made);
}

}  // namespace koris
