# Helpers for the end-to-end tests: velmo's programs started through Wine as a user starts them,
# driven by X input on the test run's Xvfb screen (DISPLAY and WINEPREFIX come from the runner).
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_window.sh"

# How long a program may take to end once it has been told to.
END_LIMIT=${END_LIMIT:-30}

fail() {
  echo "FAIL: $*" >&2
  [ -z "${PROGRAM_PID:-}" ] || kill "$PROGRAM_PID" 2>/dev/null || true
  exit 1
}

# A new folder for the next program to run in; sets WORK.
new_work() {
  WORK=$(mktemp -d)
}

# Starts a program in WORK; sets PROGRAM_PID.
start_program() {
  (cd "$WORK" && exec wine "$1" </dev/null >"$WORK/wine.out" 2>&1) &
  PROGRAM_PID=$!
}

# Waits, in the shell that started it, for the program to end and sets EXIT_CODE. A program
# still running after END_LIMIT seconds is ended by its pid and fails the test.
wait_program() {
  local expired
  expired=$(mktemp -u)
  # The watchdog's output goes nowhere, so that it cannot hold the caller's pipe open.
  (
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep "$END_LIMIT" &
    sleeper=$!
    wait "$sleeper" && touch "$expired" && kill "$PROGRAM_PID"
  ) >/dev/null 2>&1 &
  local watchdog=$!
  EXIT_CODE=0
  wait "$PROGRAM_PID" || EXIT_CODE=$?
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  local program=$PROGRAM_PID
  PROGRAM_PID=
  if [ -e "$expired" ]; then
    rm -f "$expired"
    fail "the program (pid $program) did not end within $END_LIMIT s"
  fi
}
