#!/usr/bin/env bash
# Runs a command on a display of its own, as a member's X11 desktop has it: a
# fresh Xvfb server (its number chosen by the server, so that tests run side by
# side never meet) and the toolkit's xcb platform. Its screen is 1366x768x24,
# or what `--screen WIDTHxHEIGHTxDEPTH` before the command gives.
set -euo pipefail
geometry=${VLM_XVFB_SCREEN:-1366x768x24}
if [ "${1:-}" = --screen ]; then
  geometry=$2
  shift 2
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 5 -screen 0 "$geometry" -nolisten tcp -noreset 5>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
# Nor a message bus: the toolkit would try to start one for the display, and
# the failed try leaves memory the leak checker reports.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset XAUTHORITY
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan-xcb.supp"
"$@"
