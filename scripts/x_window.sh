# Sourced by the run script and the end-to-end tests: finding a Wine window on the X screen
# and typing into it.
# shellcheck shell=bash

# Waits for a shown window of the given title (a regular expression) and prints its X id. A
# window not yet mapped still stands at its template's place, so only visible ones count.
wait_window() {
  timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1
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
  local px=$((x + w / 2)) py=$((y + 8)) at
  # --sync returns once the server has moved the pointer, so the keys go where it now is; it
  # waits in vain when the pointer is already there.
  at=$(xdotool getmouselocation | awk '{print $1, $2}')
  [ "$at" = "x:$px y:$py" ] || xdotool mousemove --sync "$px" "$py"
  xdotool key "$@"
}
