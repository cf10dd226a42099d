#!/usr/bin/env bash
# velmo.exe as a user starts it: "Prueba" appears centred on the screen, Esc ends it with 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

new_work
start_program "$VELMO_EXE"
trap 'rm -rf "$WORK"' EXIT
window=$(wait_window '^Prueba$') || fail "no window \"Prueba\""
read -r x y w h < <(geometry "$window")
# The desktop is 1024 x 768; halves are truncated toward zero.
[ "$x" -eq $((512 - w / 2)) ] || fail "left edge $x for width $w is not centred"
[ "$y" -eq $((384 - h / 2)) ] || fail "top edge $y for height $h is not centred"

keys_to "$window" Escape
wait_program
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after Esc, expected 0"
[ ! -e "$WORK/Error.log" ] || fail "a normal run wrote Error.log"
echo "velmo.exe: shown centred at $x,$y, ended by Esc with exit code 0"
