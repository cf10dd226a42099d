#!/usr/bin/env bash
# Faulty builds end through the kit's error handler: the exact description line in Error.log,
# a window offering "&Quit", and exit code 1; also when the log cannot be written.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

check() {
  local program=$1 expected=$2 unwritable=${3:-}
  new_work
  # A folder in the log's place makes the log impossible to write.
  [ -z "$unwritable" ] || mkdir "$WORK/Error.log"
  start_program "$VELMO_TEST_BIN/$program"
  local window
  window=$(wait_window '^velmo - Error$') || fail "$program: no error window"
  if [ -z "$unwritable" ]; then
    local log
    log=$(cat "$WORK/Error.log")
    [[ "$log" == *"$expected"* ]] || fail "$program: Error.log lacks the line: $expected"
  fi
  keys_to "$window" alt+q
  wait_program
  rm -rf "$WORK"
  [ "$EXIT_CODE" -eq 1 ] || fail "$program: exit code $EXIT_CODE, expected 1"
  echo "$program: ${unwritable:+(log not writable) }error reported, exit code 1"
}

check velmo_no_template.exe \
  $'Error Toolkit/3  Cannot create Dialog Box: \r\n                      Resource: DLG_GENAUT\r\n'
check velmo_no_browse.exe $'Error Toolkit/1  Non defined Id: No:     90\r\n'
check velmo_no_template.exe "" unwritable
