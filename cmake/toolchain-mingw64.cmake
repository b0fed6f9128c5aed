# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads, so std::thread and
# std::async work); the programs and tests run under Wine. Use with
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake -DCMAKE_FIND_ROOT_PATH=<prefix> ...
# (or -DCMAKE_PREFIX_PATH=<prefix>), <prefix> holding Windows builds of libraries (GoogleTest).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# Appended, not set: setting it would drop the prefixes given on the command line, and
# find_package would then miss the libraries built for Windows.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
# Prefixes given with -DCMAKE_PREFIX_PATH hold Windows builds too; as roots they are searched
# themselves instead of only under the other roots.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
# Build tools come from the host; libraries, headers and packages only from the Windows roots.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread go inside each .exe, so it needs no DLL beside it. (A missing
# DLL shows under Wine as exit code 53, status c0000135, silent with WINEDEBUG=-all.)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# CTest and gtest_discover_tests start the test programs through Wine, which passes their exit
# codes on. The 64-bit loader directly: /usr/bin/wine is a shell wrapper that looks for a 32-bit
# one first. A -DCMAKE_CROSSCOMPILING_EMULATOR on the command line wins.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()
