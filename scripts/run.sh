#!/usr/bin/env bash
# Shows the dialog through Wine: on $DISPLAY, or without one on a private Xvfb screen, where a
# screenshot of the shown dialog is saved to build/velmo.png and the dialog is then closed.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
source "$(dirname "$0")/x_window.sh"
exe="$VELMO_ROOT/build/bin/velmo.exe"

if [ -n "${DISPLAY:-}" ]; then
  velmo_prefix
  wine "$exe"
  exit $?
fi

trap velmo_cleanup EXIT
velmo_start_xvfb
velmo_prefix
wine "$exe" &
pid=$!
window=$(wait_window '^Prueba$')
sleep 1  # let the first paint finish
import -window "$window" "$VELMO_ROOT/build/velmo.png"
keys_to "$window" Escape
code=0
wait "$pid" || code=$?
echo "The dialog was shown and closed (exit code $code); its picture is build/velmo.png"
exit "$code"
