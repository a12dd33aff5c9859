#!/usr/bin/env bash
# Starts a program under a headless Wayland compositor (sway, with no input devices of its own and one 1024x768
# output), as on a Wayland desktop where no X server is to be had. Checks that its window carries the program's name as
# its Wayland app id and the caption as its title, and that it draws; clicks the button that adds a value and expects
# the value's label to change, then presses that button again with the keyboard and expects the window to change
# again; last, closes the window the way a compositor does (an xdg_toplevel close request, so the window's FormClose
# runs) and expects a clean exit: status 0, no sanitizer report and no warning from the toolkit's Wayland platform. With "heap-view", F2 first opens the heap view, and
# the program must still end when its main window is closed.
# The window's place is the compositor's choice: the pictures are taken where the compositor reports the window to be.
# The label and the button are read from the window's source (the one programs/<program>.cpp includes): Label1 shows
# the value just added, and Button1 adds one, in every window.
# usage: wayland_run_and_close.sh PROGRAM CAPTION [heap-view]
set -euo pipefail
program=$1
caption=$2
with_heap_view=${3:-}
name=$(basename "$program")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
compositor_pid=""
# fail MESSAGE: says what went wrong, and what the compositor said if it has ended meanwhile.
fail() {
  if [ -n "$compositor_pid" ] && ! kill -0 "$compositor_pid" 2>/dev/null; then
    echo "sway has ended; its log:"
    cat "$work/sway.log"
  fi
  echo "FAIL: $name: $*"
  exit 1
}

# The boxes of Label1 and Button1 in the window's client area.
source "$here/control_boxes.sh"
read_add_boxes "$root" "$name" || fail "the boxes of Label1 and Button1 are not known"

work=$(mktemp -d)
input_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$input_pid" ] && kill "$input_pid" 2>/dev/null || true
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# sway refuses to run as root: as root, it runs as nobody, in a runtime folder of its own that nobody owns, and with a
# /dev/shm of its own, where it makes the shared memory it hands to clients (keymaps): a chroot may leave the system's
# writable by root alone.
output_width=1024
output_height=768
chmod 755 "$work"
cat >"$work/sway.config" <<EOF
output HEADLESS-1 resolution ${output_width}x${output_height} position 0 0
xwayland disable
default_border none
default_floating_border none
# The window keeps the size it asks for, as under a stacking window manager; sway centres it.
for_window [app_id=".*"] floating enable
EOF
chmod 644 "$work/sway.config"
compositor_runtime="$work/compositor"
if [ "$(id -u)" -eq 0 ]; then
  install -d -m 700 -o nobody -g nogroup "$compositor_runtime"
  # In its own mount namespace, whose mounts are made private first so that nothing reaches the system's: all of
  # them, or, where / is no mount point (a chroot), those under /dev.
  as_compositor_user=(unshare --mount --propagation unchanged -- sh -c '
    { mount --make-rprivate / 2>/dev/null || mount --make-rprivate /dev; } &&
    mount -t tmpfs -o mode=1777 shm /dev/shm &&
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"' sh)
else
  mkdir -m 700 "$compositor_runtime"
  as_compositor_user=()
fi
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$compositor_runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_compositor_user[@]}" sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
compositor_pid=$!

# The compositor is ready once its two sockets are there and it answers on its own.
deadline=$((SECONDS + 60))
until [ -S "$compositor_runtime/wayland-1" ] && ls "$compositor_runtime"/sway-ipc.*.sock >/dev/null 2>&1 &&
      SWAYSOCK=$(ls "$compositor_runtime"/sway-ipc.*.sock) swaymsg -t get_outputs >/dev/null 2>&1; do
  kill -0 "$compositor_pid" 2>/dev/null || fail "sway did not start"
  [ $SECONDS -lt $deadline ] || { cat "$work/sway.log"; fail "sway did not answer within 60 s"; }
  sleep 0.1
done
export SWAYSOCK
SWAYSOCK=$(ls "$compositor_runtime"/sway-ipc.*.sock)
export WAYLAND_DISPLAY="$compositor_runtime/wayland-1"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM

# A pointer and a keyboard, there before the program starts, as on a desktop.
coproc devices { exec "$here/wayland_input.py" "$output_width" "$output_height" 2>&1; }
input_pid=$devices_PID
read -r -t 30 answer <&"${devices[0]}" || answer="no answer"
[ "$answer" = ready ] || fail "the input devices: $answer"
# input COMMAND: one command to the devices, answered once the compositor has handled it.
input() {
  echo "$1" >&"${devices[1]}"
  read -r -t 30 answer <&"${devices[0]}" || answer="no answer"
  [ "$answer" = ok ] || fail "input \"$1\": $answer"
}

# The program starts as it would on a Wayland desktop: no X display, and the platform left to the toolkit.
"$program" >"$work/out.log" 2>&1 &
program_pid=$!

# window_of PID [TITLE]: "app_id|title|x|y|width|height" of the PID's mapped window (the one titled TITLE if given),
# from the compositor's tree; nothing while there is none.
window_of() {
  swaymsg -t get_tree | python3 -c '
import json, sys
pid, title = int(sys.argv[1]), sys.argv[2] if len(sys.argv) > 2 else None
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("pid") == pid and (title is None or node.get("name") == title):
        r = node["rect"]
        print("|".join(str(v) for v in (node.get("app_id"), node.get("name"), r["x"], r["y"], r["width"], r["height"])))
        break
' "$@"
}
# wait_for_window PID [TITLE]: as window_of, once the window is there; a failure goes to standard error.
wait_for_window() {
  local found deadline=$((SECONDS + 60))
  until found=$(window_of "$@") && [ -n "$found" ]; do
    kill -0 "$program_pid" 2>/dev/null || { cat "$work/out.log"; fail "the program ended before its window showed"; } >&2
    [ $SECONDS -lt $deadline ] || fail "no window${2:+ titled \"$2\"} within 60 s" >&2
    sleep 0.1
  done
  echo "$found"
}

window=$(wait_for_window "$program_pid") || exit 1
IFS='|' read -r app_id title window_x window_y window_w window_h <<<"$window"
[ "$app_id" = "$name" ] || fail "the window's app id is \"$app_id\", not the program's name"
[ "$title" = "$caption" ] || fail "the window's title is \"$title\", not \"$caption\""

# shot FILE X Y W H: a picture of that part of the window (client coordinates).
shot() { grim -g "$((window_x + $2)),$((window_y + $3)) $4x$5" "$1"; }
# differ A B: the two pictures differ in some pixel.
differ() {
  local status=0
  compare -metric AE "$1" "$2" null: 2>"$work/compare.log" || status=$?
  [ $status -le 1 ] || { cat "$work/compare.log"; fail "compare could not compare $1 and $2"; }
  [ $status -eq 1 ]
}
# wait_for_change BEFORE X Y W H [MASK]: waits until that part of the window differs from BEFORE, with MASK (an
# ImageMagick -draw primitive) painted over both pictures first.
wait_for_change() {
  local before=$1 mask=${6:-point 0,0} deadline=$((SECONDS + 30))
  convert "$before" -fill magenta -draw "$mask" "$work/before-masked.png"
  while :; do
    shot "$work/now.png" "$2" "$3" "$4" "$5"
    convert "$work/now.png" -fill magenta -draw "$mask" "$work/now-masked.png"
    differ "$work/before-masked.png" "$work/now-masked.png" && return 0
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The window draws: the label shows its text ("nil" or "--") before any press.
shot "$work/label-before.png" "$label_x" "$label_y" "$label_w" "$label_h"
[ "$(convert "$work/label-before.png" -format %k info:)" -gt 1 ] || fail "Label1 shows nothing: the window did not draw"

# A click on Button1 adds a value, which Label1 shows. The pointer then leaves the window, so that the software cursor,
# which the compositor draws into the output, is in no later picture of it.
input "click $((window_x + button_x + button_w / 2)) $((window_y + button_y + button_h / 2))"
input "move 0 0"
wait_for_change "$work/label-before.png" "$label_x" "$label_y" "$label_w" "$label_h" ||
  fail "a click on Button1 did not change Label1"

# The click left the keyboard focus on Button1, and Space presses it again: the window shows one value more. Button1
# itself is left out of the comparison, since its focus frame may show up meanwhile.
shot "$work/window-before.png" 0 0 "$window_w" "$window_h"
input "key space"
wait_for_change "$work/window-before.png" 0 0 "$window_w" "$window_h" \
  "rectangle $button_x,$button_y $((button_x + button_w - 1)),$((button_y + button_h - 1))" ||
  fail "Space on the focused Button1 did not change the window"

if [ "$with_heap_view" = heap-view ]; then
  input "key F2"
  wait_for_window "$program_pid" "Halda — $name" >/dev/null || exit 1
fi

# The compositor asks the main window to close (sway's "kill" sends xdg_toplevel.close), and the program ends.
swaymsg "[pid=$program_pid title=\"^$caption\$\"] kill" >/dev/null
deadline=$((SECONDS + 60))
while kill -0 "$program_pid" 2>/dev/null; do
  if [ $SECONDS -ge $deadline ]; then
    cat "$work/out.log"
    [ -n "$(window_of "$program_pid")" ] || fail "the window went, but the program did not end within 60 s"
    fail "the program did not end within 60 s of the close request"
  fi
  sleep 0.1
done
status=0
wait "$program_pid" || status=$?
program_pid=""
cat "$work/out.log"
[ "$status" -eq 0 ] || fail "exited with status $status"
if grep -qE 'Sanitizer|runtime error' "$work/out.log"; then
  fail "printed a sanitizer report"
fi
# The toolkit's Wayland platform warns of what the program asked for and did not get (an activation, a grab ...).
if grep -q 'qt\.qpa\.wayland' "$work/out.log"; then
  fail "printed a warning of the toolkit's Wayland platform"
fi
echo "ok: $name showed \"$caption\" under Wayland with the app id \"$app_id\", took a click and a key, and closed cleanly"
