#!/usr/bin/env bash
# Starts a program on a private Xvfb display, waits for its window, closes it
# the way a window manager does, and expects a clean exit: status 0 and no
# sanitizer report. With "heap-view", F2 first opens the heap view beside the
# window, and the program must still end when its main window is closed. With
# an SVG path after it, the view's picture is also saved there (Ctrl+S), which
# loads the programs' plugin that writes SVG, and the file must be an SVG.
# usage: run_and_close.sh PROGRAM CAPTION [heap-view [SVG]]
set -euo pipefail
program=$1
caption=$2
with_heap_view=${3:-}
svg=${4:-}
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
  view=$("$xwindow" find "Halda — $(basename "$program")" 30)
  if [ -n "$svg" ]; then
    xdotool mousemove --window "$view" 400 300 click 1
    "$xwindow" focus "$view" 30 || { echo "FAIL: the heap view did not take the focus after a click"; exit 1; }
    xdotool key ctrl+s
    dialog=$("$xwindow" find "Uložit obrázek" 30)
    "$xwindow" focus "$dialog" 30 || { echo "FAIL: the file dialog did not take the focus"; exit 1; }
    xdotool type --delay 10 "$svg"
    xdotool key Return
    for _ in $(seq 100); do [ -s "$svg" ] && break; sleep 0.1; done
    head -c 300 "$svg" 2>/dev/null | grep -q "<svg" || {
      echo "FAIL: $(basename "$program") saved no SVG at $svg"; cat "$work/out.log"; exit 1; }
  fi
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
