#!/bin/sh
# Runs a test program under Wine on the tests' desktop, which scripts/test starts: a display
# with a window manager (VOXT_DESKTOP_DISPLAY) and a prefix with managed windows
# (VOXT_DESKTOP_PREFIX).
if [ -z "${VOXT_DESKTOP_DISPLAY:-}" ] || [ -z "${VOXT_DESKTOP_PREFIX:-}" ]; then
  echo "on_desktop.sh: no desktop to run on; run the tests with scripts/test" >&2
  exit 1
fi
DISPLAY=$VOXT_DESKTOP_DISPLAY WINEPREFIX=$VOXT_DESKTOP_PREFIX exec wine "$@"
