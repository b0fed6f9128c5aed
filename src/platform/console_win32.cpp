// The command line and the console on Windows.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdlib>

#include "platform/codec.h"
#include "platform/console.h"

namespace koris {

namespace {

UINT originalOutputPage = 0;

void RestoreConsole() {
  if (originalOutputPage != 0) SetConsoleOutputCP(originalOutputPage);
}

}  // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> utf8;
  for (int i = 1; arguments != nullptr && i < count; ++i) {
    const std::wstring argument(arguments[i]);
    utf8.push_back(EncodeUtf8(Text(argument.begin(), argument.end())));
  }
  LocalFree(arguments);
  return utf8;
}

void UseUtf8Console() {
  // The console belongs to the user's session: its code page is given back at the end.
  originalOutputPage = GetConsoleOutputCP();
  if (originalOutputPage != 0 && SetConsoleOutputCP(CP_UTF8)) std::atexit(RestoreConsole);
}

bool InputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool ErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace koris
