#!/usr/bin/env bash
# Runs a command on a private Xvfb screen with the private Wine prefix and one wineserver, and
# ends both afterwards, e.g.
#   scripts/on_screen.sh ctest --test-dir build/win -R e2e_errors_test --output-on-failure
# VELMO_WINEPREFIX chooses another prefix (copy build/wineprefix with cp -a to make one).
set -uo pipefail
source "$(dirname "$0")/wine_env.sh"
trap velmo_cleanup EXIT
velmo_start_xvfb || exit 1
velmo_prefix || exit 1
# One wineserver for the whole command, so that each Windows program starts quickly.
wineserver -p
"$@"
