#!/usr/bin/env bash
# Runs the Windows and end-to-end suites N times in a row, each time on a new private Xvfb, and
# prints one line per run and a total: a tool for finding failures that come only now and then.
# Build first (make test); logs of the runs are left in build/repeat/.
#   scripts/repeat-tests.sh 20
set -uo pipefail
runs=${1:?usage: scripts/repeat-tests.sh N}
VELMO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
logs="$VELMO_ROOT/build/repeat"
mkdir -p "$logs"

passed=0
for i in $(seq "$runs"); do
  log="$logs/run-$i.log"
  start=$(date +%s)
  "$VELMO_ROOT/scripts/on_screen.sh" ctest --test-dir "$VELMO_ROOT/build/win" --output-on-failure \
    >"$log" 2>&1
  code=$?
  took=$(($(date +%s) - start))
  if [ "$code" -eq 0 ]; then
    passed=$((passed + 1))
    echo "run $i/$runs: passed in $took s"
  else
    failed=$(grep -E '^\[  FAILED  \] [A-Za-z]|\*\*\*(Failed|Timeout)|^FAIL|^FATAL' "$log" |
      sed -E 's/^\[  FAILED  \] //; s/ \([0-9]+ ms\)$//' | sort -u | tr '\n' ' ')
    echo "run $i/$runs: FAILED in $took s: ${failed:-see the log} (log: $log)"
  fi
done
echo "$passed of $runs runs passed"
[ "$passed" -eq "$runs" ]
