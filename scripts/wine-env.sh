# Sourced by scripts that run Windows programs under Wine:
#   source scripts/wine-env.sh; trap wine_env_stop EXIT
# Uses a Wine prefix of its own under build/ (never ~/.wine; KORIS_WINEPREFIX names another), made
# on first use, and keeps a warm wineserver: without one every program start costs 1-2 s, with one
# about 0.1 s.

wine_env_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${KORIS_WINEPREFIX:-$wine_env_root/build/windows/wineprefix}"
export WINEDEBUG=-all
# The 64-bit loader and server directly: Debian's wrappers in /usr/bin look for 32-bit ones
# first, and its wineserver wrapper makes the server quit as soon as the last program ends.
export WINE64=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64

wine_env_start() {
  mkdir -p "$WINEPREFIX"
  # -p: the server stays after the last program ends. Started before the prefix is made, so the
  # making need not wait for a short-lived server to quit. A second one refuses to start: fine.
  "$WINESERVER" -p 2>/dev/null || true
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    # No Mono or Gecko: console programs need neither, and there is nothing to download them from.
    WINEDLLOVERRIDES="mscoree,mshtml=" "$WINE64" wineboot --init >/dev/null 2>&1
  fi
  # The first program after a fresh server pays the start of Wine's own services; pay it here.
  "$WINE64" cmd /c exit >/dev/null 2>&1
}

# Stops the server and whatever still runs in the prefix; the registry is written out first.
wine_env_stop() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

wine_env_start
