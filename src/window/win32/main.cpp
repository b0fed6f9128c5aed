// koris2nv.exe: the window.
#include <windows.h>

#include "window/desktop_program.h"
#include "window/win32/win32_form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  koris::Win32Form1 form(instance);
  koris::DesktopProgram program;
  if (!program.Start(form)) return 1;
  form.Attach(program.Presenter());
  return form.Run();
}
