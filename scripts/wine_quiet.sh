#!/usr/bin/env bash
# Runs a Windows program under Wine for ctest. Its output goes through a file, because Wine's
# own processes started along with it would otherwise hold ctest's pipe open after it ends.
out=$(mktemp)
code=0
wine "$@" </dev/null >"$out" 2>&1 || code=$?
cat "$out"
rm -f "$out"
exit "$code"
