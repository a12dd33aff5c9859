#!/usr/bin/env bash
# Starts a program on a private Xvfb display and reads its window's WM_CLASS,
# by which X11 task bars and docks match the window to the program's desktop
# entry: the class must be the entry's StartupWMClass, the entry's file must
# be named after the program, and the window keeps its designed caption (it is
# found by that caption alone). Then closes the window as a window manager
# does and expects a clean exit.
# usage: window_class_test.sh PROGRAM CAPTION DESKTOP_ENTRY
set -euo pipefail
program=$1
caption=$2
entry=$3
name=$(basename "$program")
source "$(cd "$(dirname "$0")" && pwd)/../../../scripts/lib/common.sh"
xwindow="$ROOT/scripts/lib/xwindow.py"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT
start_xvfb
private_runtime_dir
unset QT_QPA_PLATFORM WAYLAND_DISPLAY RESOURCE_NAME

fail() {
  echo "FAIL: $name: $*"
  exit 1
}

[ "$(basename "$entry")" = "$name.desktop" ] || fail "the desktop entry $(basename "$entry") is not named $name.desktop"
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || fail "$entry names no StartupWMClass"

"$program" &
program_pid=$!
window=$("$xwindow" find "$caption" 60)
mapfile -t names < <("$xwindow" class "$window")
"$xwindow" close "$window"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "exited with status $status"

echo "WM_CLASS: instance ${names[0]:-}, class ${names[1]:-}; StartupWMClass=$wanted"
[ "${names[1]:-}" = "$wanted" ] || fail "the window's class \"${names[1]:-}\" is not the entry's StartupWMClass \"$wanted\""
[ "${names[0]:-}" = "$name" ] || fail "the window's instance \"${names[0]:-}\" is not the program's name"
echo "ok: $name's window \"$caption\" has the class its desktop entry names"
