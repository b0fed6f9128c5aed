#!/usr/bin/env bash
# Builds koris2nv for release and makes the Debian package build/dist/koris2nv_<version>_amd64.deb,
# its dependencies computed from the binaries. Install it with: apt-get install ./build/dist/*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF \
  -DKORIS_BIN_DIR="$PWD/build/bin" >/dev/null
cmake --build build/release -j"$(nproc)"
rm -rf build/dist/_CPack_Packages
(cd build/release && cpack -B "$OLDPWD/build/dist" >/dev/null)
rm -rf build/dist/_CPack_Packages
ls build/dist/*.deb
