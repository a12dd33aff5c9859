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

source "$root/scripts/lib/common.sh"
# The boxes of Label1 and Button1 in the window's client area.
source "$root/tests/smoke/control_boxes.sh"
read_add_boxes "$root" "$name" || { echo "FAIL: $name: the boxes of Label1 and Button1 are not known"; exit 1; }

work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -d "$work/prefix" ] && WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# A display and a Wine of its own, as a fresh Windows: Wine shows every window of one Wine session on the display that
# session started on, so a session shared with other tests could show this window elsewhere.
start_xvfb
export WINEPREFIX="$work/prefix"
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
