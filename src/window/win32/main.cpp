// koris2nv.exe: the window.
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <filesystem>
#include <vector>

#include "window/desktop_program.h"
#include "window/win32/opened_elsewhere.h"
#include "window/win32/win32_form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Files named on the command line (opened from Explorer, dropped on the icon) are the chosen
  // sources.
  std::vector<std::filesystem::path> sources;
  int count = 0;
  if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) {
      std::error_code ignored;
      sources.push_back(std::filesystem::absolute(arguments[i], ignored));
    }
    LocalFree(arguments);
  }
  // Explorer starts the program once per file of a selection: the files go to the window already
  // running. A start without files opens a window of its own, as a second window may convert
  // while the first is busy with a batch.
  const koris::OtherStarts others;
  if (!sources.empty() && others.Running() &&
      koris::HandToRunningWindow(sources, koris::kWaitForRunningWindow)) {
    return 0;
  }
  koris::Win32Form1 form(instance);
  koris::DesktopProgram program;
  if (!program.Start(form, sources)) return 1;
  form.Attach(program.Presenter());
  const koris::TakingFilesOpenedElsewhere taking(form.Window());
  return form.Run();
}
