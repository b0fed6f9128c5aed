#!/usr/bin/env bash
# Builds koris2nv-cli.exe for 64-bit Windows (MinGW-w64, runtime linked in) and makes
# build/dist/koris2nv-<version>-win64.zip with it and a Japanese and English read-me.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh windows

build=build/windows/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF -DKORIS_WINDOW=OFF \
  -DKORIS_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw64.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)" --target koris2nv-cli
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

name="koris2nv-$version-win64"
stage="build/dist/$name"
rm -rf "$stage" "build/dist/$name.zip"
mkdir -p "$stage"
cp "$build/bin/koris2nv-cli.exe" "$stage/"
# The read-me in CR LF, as Windows editors expect.
sed "s/@PROJECT_VERSION@/$version/; s/\$/\r/" packaging/windows/README.txt >"$stage/README.txt"
(cd build/dist && cmake -E tar cf "$name.zip" --format=zip "$name")
rm -rf "$stage"
echo "build/dist/$name.zip"
