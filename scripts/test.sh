#!/usr/bin/env bash
# Runs every test: the native unit tests, plain and under the sanitizers, then, on a private
# Xvfb screen with the private Wine prefix, the in-process dialog tests and the end-to-end tests
# of velmo.exe.
set -uo pipefail
source "$(dirname "$0")/wine_env.sh"

status=0
ctest --test-dir "$VELMO_ROOT/build/host" --output-on-failure -j"$(nproc)" || status=1
# The same unit tests built with the sanitizers: a report aborts the test that made it.
ctest --test-dir "$VELMO_ROOT/build/host-san" --output-on-failure -j"$(nproc)" || status=1

trap velmo_cleanup EXIT
velmo_start_xvfb || exit 1
velmo_prefix || exit 1
# One wineserver for the whole run, so that each test program starts quickly.
wineserver -p
ctest --test-dir "$VELMO_ROOT/build/win" --output-on-failure || status=1
exit $status
