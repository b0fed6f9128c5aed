// The leak checker's defaults, linked into every program of the sanitized build and into no
// program a user gets (cmake/KorisLeakCheck.cmake). fontconfig and cairo keep the fonts they
// found and their caches for the life of the process, on purpose: the checker is told so rather
// than report them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libpango\nleak:libglib\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
