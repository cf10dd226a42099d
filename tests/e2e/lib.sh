# Helpers for the end-to-end tests: velmo's programs started through Wine as a user starts them,
# driven by X input on the test run's Xvfb screen (DISPLAY and WINEPREFIX come from the runner).
# shellcheck shell=bash

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits for a window of the given title (a regular expression) and prints its X id.
wait_window() {
  timeout 30 xdotool search --sync --name "$1" | head -n 1
}

# Prints the window's left, top, width and height on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Sends keys to a window: with no window manager, X keyboard input goes under the pointer.
keys_to() {
  local window=$1
  shift
  local x y w h
  read -r x y w h < <(geometry "$window")
  xdotool mousemove $((x + w / 2)) $((y + 8)) sleep 0.2 key "$@"
}

# Starts a program in a folder of its own; sets PROGRAM_PID and WORK.
start_program() {
  WORK=$(mktemp -d)
  (cd "$WORK" && exec wine "$1" </dev/null >"$WORK/wine.out" 2>&1) &
  PROGRAM_PID=$!
}

# Waits for the program to end and prints its exit code.
exit_code() {
  local code=0
  wait "$PROGRAM_PID" || code=$?
  echo "$code"
}
