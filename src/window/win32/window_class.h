#pragma once
// The classes of the program's own windows (the drawing's window and its view): each registered
// once per process, with the arrow as its pointer.
#include <windows.h>

namespace koris {

// The program's icon: the first of the resources of every koris2nv program.
inline constexpr WORD kProgramIcon = 1;

struct WindowClass {
  const wchar_t* name;
  WNDPROC proc;
  UINT style = 0;
  HBRUSH background = nullptr;  // none: the window paints all of itself
  WORD icon = 0;                // a resource of the instance; 0 for none
};

// Registers the class for instance unless it is registered already.
void RegisterWindowClass(HINSTANCE instance, const WindowClass& type);

}  // namespace koris
