#!/usr/bin/env bash
# Runs the benchmark on a private Xvfb screen with the tests' Wine prefix, the Xvfb and every
# Wine process pinned to one CPU: a wake-up on another CPU costs more than the work measured.
# VELMO_BENCH_CPU chooses the CPU (default: the last one this shell may use); the arguments go
# to the benchmark (--rounds, --keys, --repaints, --starts, --passes). VELMO_BENCH_EXE runs
# another build of it (a copy of build/bin, to compare builds).
set -uo pipefail
if [ -z "${VELMO_BENCH_PINNED:-}" ]; then
  allowed=$(awk '/^Cpus_allowed_list/{print $2}' /proc/self/status)
  cpu=${VELMO_BENCH_CPU:-$(echo "$allowed" | tr ',' '\n' | tail -n 1 | sed 's/.*-//')}
  VELMO_BENCH_PINNED=1 exec taskset -c "$cpu" "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
echo "pinned to CPU $(awk '/^Cpus_allowed_list/{print $2}' /proc/self/status)"
# Without a resource database, Wine's X driver reads ~/.Xdefaults again at every font selection.
# Set before the benchmark starts: only Wine's processes that show windows read it, and none has
# started yet.
exec "$root/scripts/on_screen.sh" bash -c \
  'xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "velmo.bench: on" && wine "$@" </dev/null' \
  bench "${VELMO_BENCH_EXE:-$root/build/bin/velmo_bench.exe}" "$@"
