#!/usr/bin/env bash
# Starts a program on a private Xvfb display, waits for its window, closes it
# the way a window manager does, and expects a clean exit: status 0 and no
# sanitizer report. With "heap-view", F2 first opens the heap view beside the
# window, and the program must still end when its main window is closed.
# usage: run_and_close.sh PROGRAM CAPTION [heap-view]
set -euo pipefail
program=$1
caption=$2
with_heap_view=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/common.sh"
xwindow="$ROOT/scripts/lib/xwindow.py"
work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb 1024x768
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" >"$work/out.log" 2>&1 &
program_pid=$!
window=$("$xwindow" find "$caption" 60)
if [ "$with_heap_view" = heap-view ]; then
  # Without a window manager a click on an empty spot activates the window; F2
  # goes to the window that holds the input focus, so wait for that.
  xdotool mousemove --window "$window" 500 340 click 1
  "$xwindow" focus "$window" 30 || { echo "FAIL: $(basename "$program") did not take the focus after a click"; exit 1; }
  xdotool key F2
  "$xwindow" find "Halda — $(basename "$program")" 30 >/dev/null
fi
"$xwindow" close "$window"
status=0
wait "$program_pid" || status=$?
program_pid=""
cat "$work/out.log"
if [ "$status" -ne 0 ]; then
  echo "FAIL: $(basename "$program") exited with status $status"
  exit 1
fi
if grep -qE 'Sanitizer|runtime error' "$work/out.log"; then
  echo "FAIL: $(basename "$program") printed a sanitizer report"
  exit 1
fi
echo "ok: $(basename "$program") showed \"$caption\" and closed cleanly"
