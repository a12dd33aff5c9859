#!/usr/bin/env bash
# Opens a lesson as a desktop does on a double-click: through node-viewers-lesson, on a private Xvfb display, with
# the command line given (the launcher and the file, or a desktop entry's Exec line with the file in place of %f).
# The program the lesson is for must show its window and its heap view, which an opened lesson shows; closed as a
# window manager closes it, it must end cleanly: status 0 and no sanitizer report. A bad lesson must be refused with
# status 2, its message on standard error and in a message box, which a desktop shows, and show nothing else.
# usage: open_by_launcher.sh good PROGRAM CAPTION COMMAND...
#        open_by_launcher.sh bad  MESSAGE COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/common.sh"
xwindow="$ROOT/scripts/lib/xwindow.py"
work=$(mktemp -d)
launcher_pid=""
cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/out.log" 2>/dev/null || true; exit 1; }

start_xvfb 1600x1000
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

kind=$1
shift
if [ "$kind" = bad ]; then
  message=$1
  shift
  "$@" >"$work/out.log" 2>&1 &
  launcher_pid=$!
  box=$("$xwindow" find node-viewers-lesson 60) || fail "no message box said why"
  "$xwindow" close "$box"
  status=0
  wait "$launcher_pid" || status=$?
  launcher_pid=""
  [ "$status" -eq 2 ] || fail "a bad lesson ended with status $status, not 2"
  grep -qF "$message" "$work/out.log" || fail "a bad lesson was refused without \"$message\""
  echo "ok: $(basename "$1") refused the lesson: $(head -n 1 "$work/out.log")"
  exit 0
fi

program=$1
caption=$2
shift 2
"$@" >"$work/out.log" 2>&1 &
launcher_pid=$!
window=$("$xwindow" find "$caption" 60) || fail "$program showed no window"
"$xwindow" find "Halda — $program" 60 >/dev/null || fail "$program opened the lesson without showing its heap view"
"$xwindow" close "$window"
status=0
wait "$launcher_pid" || status=$?
launcher_pid=""
[ "$status" -eq 0 ] || fail "$(basename "$1") ended with status $status"
if grep -qE 'Sanitizer|runtime error' "$work/out.log"; then fail "a sanitizer report"; fi
echo "ok: $(basename "$1") opened the lesson in $program, which showed it and closed cleanly"
