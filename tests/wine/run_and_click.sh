#!/usr/bin/env bash
# Starts a Windows program of the portable folder under Wine on a private Xvfb display, finds its window by caption,
# checks that it draws, clicks the button that adds a value and expects the value label to change, keeps a screenshot,
# then closes the window as a window manager does and expects exit status 0. The programs run with only what the
# folder holds: no path to Qt's DLLs is given, so a DLL missing from the folder fails here.
# usage: run_and_click.sh STAGE PROGRAM CAPTION SCREENSHOT
set -euo pipefail
stage=$1
name=$2
caption=$3
screenshot=$4
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
xwindow="$root/scripts/lib/xwindow.py"

fail() {
  echo "FAIL: $name: $*"
  [ -f "$work/out.log" ] && cat "$work/out.log"
  exit 1
}

# The boxes of Label1 and Button1 in the window's client area, from the window's source (see
# tests/smoke/wayland_run_and_close.sh).
window_source=$(sed -n 's/^#include "\(.*_window\)\.h"$/\1/p' "$root/programs/$name.cpp")
[ -n "$window_source" ] || { echo "FAIL: programs/$name.cpp includes no window"; exit 1; }
window_sources=("$root/$window_source.cpp")
for base in $(sed -n 's/^#include "\(.*_window\)\.h"$/\1/p' "$root/$window_source.h"); do
  window_sources+=("$root/$base.cpp")
done
box_of() {
  sed -n "s/^ *$1 = $2({\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*/\1 \2 \3 \4/p" "${window_sources[@]}" | head -n 1
}
read -r label_x label_y label_w label_h < <(box_of Label1 AddLabel) || { echo "FAIL: no box for Label1"; exit 1; }
read -r button_x button_y button_w button_h < <(box_of Button1 AddButton) || { echo "FAIL: no box for Button1"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -d "$work/prefix" ] && WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display and a Wine of its own, as a fresh Windows: Wine shows every window of one Wine session on the display that
# session started on, so a session shared with other tests could show this window elsewhere.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 display_number <"$work/displayfd"
export DISPLAY=":$display_number" WINEPREFIX="$work/prefix"
wine wineboot -i >/dev/null 2>&1
unset QT_QPA_PLATFORM WINEPATH
export WINEDEBUG=-all

wine "$stage/$name.exe" >"$work/out.log" 2>&1 &
program_pid=$!
window=$("$xwindow" find "$caption" 120) || fail "no window captioned \"$caption\""

# shot FILE X Y W H: a picture of that part of the window.
shot() { import -window "$window" -crop "$4x$5+$2+$3" +repage "$1"; }
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }

deadline=$((SECONDS + 30))
until shot "$work/label-before.png" "$label_x" "$label_y" "$label_w" "$label_h" &&
      [ "$(convert "$work/label-before.png" -format %k info:)" -gt 1 ]; do
  [ $SECONDS -lt $deadline ] || fail "Label1 shows nothing: the window did not draw"
  sleep 0.2
done

xdotool mousemove --window "$window" $((button_x + button_w / 2)) $((button_y + button_h / 2)) click 1
xdotool mousemove 0 0
deadline=$((SECONDS + 30))
until shot "$work/label-after.png" "$label_x" "$label_y" "$label_w" "$label_h" &&
      differ "$work/label-before.png" "$work/label-after.png"; do
  [ $SECONDS -lt $deadline ] || fail "a click on Button1 did not change Label1"
  sleep 0.2
done
sleep 0.5  # the rest of the window follows the label
mkdir -p "$(dirname "$screenshot")"
import -window "$window" "$screenshot"

"$xwindow" close "$window" 60 || fail "the window did not close"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "exited with status $status"
echo "ok: $name.exe showed \"$caption\" under Wine, took a click on its add button ($screenshot), and closed cleanly"
