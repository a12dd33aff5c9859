# Sourced by the real-window smoke tests. read_add_boxes ROOT PROGRAM reads, from the source of the window that
# programs/PROGRAM.cpp includes or of the window it is made from (lifoview's and fronta's share their controls), the
# boxes in the client area of Label1, which shows the value just added, and of Button1, which adds one, in every
# window: it sets label_x label_y label_w label_h and button_x button_y button_w button_h, or says why not on
# standard error and returns 1.
read_add_boxes() {
  local root=$1 name=$2 window_source base
  window_source=$(sed -n 's/^#include "\(.*_window\)\.h"$/\1/p' "$root/programs/$name.cpp")
  [ -n "$window_source" ] || { echo "programs/$name.cpp includes no window" >&2; return 1; }
  local sources=("$root/$window_source.cpp")
  for base in $(sed -n 's/^#include "\(.*_window\)\.h"$/\1/p' "$root/$window_source.h"); do
    sources+=("$root/$base.cpp")
  done
  box_of() {
    sed -n "s/^ *$1 = $2({\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*/\1 \2 \3 \4/p" "${sources[@]}" | head -n 1
  }
  read -r label_x label_y label_w label_h < <(box_of Label1 AddLabel) ||
    { echo "no box for Label1 in $window_source.cpp" >&2; return 1; }
  read -r button_x button_y button_w button_h < <(box_of Button1 AddButton) ||
    { echo "no box for Button1 in $window_source.cpp" >&2; return 1; }
}
