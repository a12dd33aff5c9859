#!/usr/bin/env bash
# Packs the built programs into a .deb, unpacks it into a temporary root, checks
# that it holds each program of programs/programs.table with a desktop entry that
# carries the table's names and comments and its icon, and starts one installed program under Xvfb.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/program_table.sh"
rows=$(program_table program name name_cs comment comment_cs)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -x "$deb" "$work/root"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
  [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed: $depends"; exit 1; }
done

failed=0
while IFS='|' read -r program name name_cs comment comment_cs; do
  [ -x "$work/root/usr/bin/$program" ] || { echo "FAIL: usr/bin/$program is missing"; failed=1; continue; }
  entry="$work/root/usr/share/applications/$program.desktop"
  [ -f "$entry" ] || { echo "FAIL: $program.desktop is missing"; failed=1; continue; }
  desktop-file-validate "$entry" || failed=1
  for line in "Exec=$program" "Name=$name" "Name[cs]=$name_cs" "Comment=$comment" "Comment[cs]=$comment_cs"; do
    grep -qxF "$line" "$entry" || { echo "FAIL: $program.desktop lacks the line $line"; failed=1; }
  done
  grep -q '^Categories=.*Education;' "$entry" || { echo "FAIL: $program.desktop is not in Education"; failed=1; }
  # The entry names the program's own icon, which the hicolor theme holds as a drawing that renders.
  grep -qxF "Icon=$program" "$entry" || { echo "FAIL: $program.desktop does not name the icon $program"; failed=1; }
  icon="$work/root/usr/share/icons/hicolor/scalable/apps/$program.svg"
  if [ ! -f "$icon" ]; then
    echo "FAIL: the icon $program.svg is missing"; failed=1
  elif ! rsvg-convert -w 16 -h 16 "$icon" -o "$work/icon.png"; then
    echo "FAIL: the icon $program.svg does not render"; failed=1
  fi
done <<<"$rows"
unexpected=$(cd "$work/root" && find . -type f | grep -vE '^\./usr/(bin|share/applications|share/icons/hicolor/scalable/apps)/' || true)
[ -z "$unexpected" ] || { echo "FAIL: unexpected files in the package: $unexpected"; failed=1; }
[ $failed -eq 0 ] || exit 1

"$here/../smoke/run_and_close.sh" "$work/root/usr/bin/duolist" "$(program_cell duolist caption)"
echo "ok: $(basename "$deb") installs the programs of the table with their desktop entries"
