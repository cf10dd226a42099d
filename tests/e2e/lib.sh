# Helpers for the end-to-end tests: velmo's programs started through Wine as a user starts them,
# driven by X input on the test run's Xvfb screen (DISPLAY and WINEPREFIX come from the runner).
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_window.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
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
