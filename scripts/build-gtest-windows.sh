#!/usr/bin/env bash
# Builds GoogleTest for Windows from Debian's sources (/usr/src/googletest) with the MinGW-w64
# toolchain and installs it into build/windows/gtest, for find_package(GTest) in Windows builds:
#   -DCMAKE_FIND_ROOT_PATH="$PWD/build/windows/gtest"   (or -DCMAKE_PREFIX_PATH=...)
# Skipped when that copy was built from the installed sources already.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=/usr/src/googletest
prefix="$PWD/build/windows/gtest"
work="$PWD/build/windows/gtest-build"
# The Debian version names the sources: a newer package gets a new build.
version="$(dpkg-query -W -f='${Version}' googletest)"
# The projects' standard: GoogleTest compiles its char8_t printers only from C++20 on, and a
# C++20 test comparing std::u8string would not link against a C++17 build.
standard=20
stamp="$prefix/.built-from-googletest"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version c++$standard" ]; then
  exit 0
fi
[ -f "$sources/CMakeLists.txt" ] || { echo "No GoogleTest sources in $sources" >&2; exit 1; }

echo "Building GoogleTest $version (C++$standard) for Windows into $prefix"
rm -rf "$work" "$prefix"
cmake -S "$sources" -B "$work" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_STANDARD="$standard" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF -DINSTALL_GTEST=ON >/dev/null
cmake --build "$work" -j"$(nproc)" >/dev/null
cmake --install "$work" >/dev/null
echo "$version c++$standard" > "$stamp"
