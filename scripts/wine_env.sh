# Sourced by the run and test scripts: a private Wine prefix under build/ and a private Xvfb.
# shellcheck shell=bash

VELMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${VELMO_WINEPREFIX:-$VELMO_ROOT/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
VELMO_XVFB_PID=

# Starts Xvfb on a free display of its own, its output to a file.
velmo_start_xvfb() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  mkdir -p "$VELMO_ROOT/build"
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$VELMO_ROOT/build/xvfb-$n.log" 2>&1 &
  VELMO_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on :$n" >&2
  return 1
}

# Makes the prefix once: no Mono or Gecko prompts, a virtual desktop (which draws the caption
# and keeps the exit code), and Wine's own fonts, without which "MS Sans Serif" is not bitmap.
velmo_prefix() {
  [ -f "$WINEPREFIX/.velmo-ready" ] && return 0
  echo "Making the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f \
    >/dev/null 2>&1
  ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  # A program started while the old server still runs gets no desktop.
  wineserver -w
  touch "$WINEPREFIX/.velmo-ready"
}

# Ends what this run started: our prefix's wineserver and our own Xvfb, never by name.
velmo_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$VELMO_XVFB_PID" ]; then
    kill "$VELMO_XVFB_PID" 2>/dev/null || true
    wait "$VELMO_XVFB_PID" 2>/dev/null || true
  fi
}
