#!/usr/bin/env bash
# Runs every test: the native unit tests, plain and under the sanitizers, then, on a private
# Xvfb screen with the private Wine prefix, the in-process dialog tests and the end-to-end tests
# of velmo.exe.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

status=0
ctest --test-dir "$root/build/host" --output-on-failure -j"$(nproc)" || status=1
# The same unit tests built with the sanitizers: a report aborts the test that made it.
ctest --test-dir "$root/build/host-san" --output-on-failure -j"$(nproc)" || status=1
"$root/scripts/on_screen.sh" ctest --test-dir "$root/build/win" --output-on-failure || status=1
exit $status
