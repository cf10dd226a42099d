# Sourced by the run and test scripts: a private Wine prefix under build/ and a private Xvfb.
# shellcheck shell=bash

VELMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${VELMO_WINEPREFIX:-$VELMO_ROOT/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
VELMO_XVFB_PID=

# Starts Xvfb on a display that the server itself chooses (-displayfd), so that two runs at once
# can never share one; its output goes to a file.
velmo_start_xvfb() {
  mkdir -p "$VELMO_ROOT/build"
  local fifo log
  fifo=$(mktemp -u "$VELMO_ROOT/build/xvfb-fd.XXXXXX")
  log=$(mktemp "$VELMO_ROOT/build/xvfb-XXXXXX.log")
  mkfifo "$fifo"
  # The server writes its display number to fd 3 once it accepts connections.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$log" 2>&1 &
  VELMO_XVFB_PID=$!
  local n=
  read -r -t 30 n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "Xvfb did not start (see $log)" >&2
    return 1
  fi
  export DISPLAY=":$n"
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
