#!/usr/bin/env bash
# Runs one Windows program under Wine on a private Xvfb screen with the private prefix, e.g.
#   scripts/wine_run.sh build/win/tests/win_tests.exe --gtest_filter='Browse*'
# VELMO_WINEPREFIX chooses another prefix (copy build/wineprefix with cp -a to make one).
set -uo pipefail
source "$(dirname "$0")/wine_env.sh"
trap velmo_cleanup EXIT
velmo_start_xvfb || exit 1
velmo_prefix || exit 1
wineserver -p
wine "$@" </dev/null
