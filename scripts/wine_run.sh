#!/usr/bin/env bash
# Runs one Windows program under Wine on a private Xvfb screen with the private prefix, e.g.
#   scripts/wine_run.sh build/win/tests/win_tests.exe --gtest_filter='Browse*'
exec "$(dirname "$0")/on_screen.sh" wine "$@" </dev/null
