#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
#   scripts/ensure-packages.sh [SET...]   the sets named, in one install (default: linux)
#   scripts/ensure-packages.sh linux      the Linux build, its tests and the window (its icon
#                                         drawn by librsvg2-bin; the installed MIME type and
#                                         desktop entry checked with shared-mime-info and
#                                         desktop-file-utils); the sheet's PDF drawn with cairo
#                                         and pango in the Noto CJK font, read back in the tests
#                                         with poppler-utils; ccache, so a rebuild in
#                                         another clone or work tree compiles only what changed
#   scripts/ensure-packages.sh windows    the Windows cross build and its tests under Wine: the
#                                         MinGW-w64 compilers with posix threads (std::thread),
#                                         Wine for 64-bit programs, the GoogleTest sources,
#                                         NSIS for the setup program, the Japanese locale's
#                                         sources for trying it in Japanese, the JSON
#                                         header (nlohmann-json3-dev), and what draws the
#                                         programs' icon from its SVG into a .ico (librsvg2-bin,
#                                         icoutils)
#   scripts/ensure-packages.sh windows-screen   what a Windows window under Wine needs on a
#                                         virtual X display: Wine's fonts, Japanese fonts, the
#                                         locale definitions, the X tools that photograph it
set -euo pipefail

packages_of() {
  case "$1" in
    linux)
      echo cmake make g++ pkg-config libicu-dev libexpat1-dev qt6-base-dev qt6-translations-l10n \
        libgtest-dev googletest nlohmann-json3-dev fonts-noto-cjk xvfb xauth x11-apps xdotool \
        netpbm clang libclang-rt-14-dev dpkg-dev librsvg2-bin shared-mime-info desktop-file-utils \
        procps libcairo2-dev libpango1.0-dev poppler-utils ccache ;;
    windows)
      echo cmake make g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine googletest nsis \
        locales nlohmann-json3-dev librsvg2-bin icoutils ;;
    windows-screen)
      echo fonts-wine fonts-noto-cjk locales xvfb xauth x11-apps xdotool netpbm ;;
    *) echo "usage: scripts/ensure-packages.sh [linux] [windows] [windows-screen]" >&2; return 2 ;;
  esac
}
packages=()
for set in "${@:-linux}"; do
  listed=$(packages_of "$set") || exit 2
  read -r -a more <<<"$listed"
  packages+=("${more[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root, or install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
