#!/usr/bin/env bash
# Packs the built programs into a .deb, unpacks it into a temporary root, checks
# what it holds, and starts one installed program under Xvfb.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs=(duolist sortlist bstrec bstpile bstline lifoview fronta)

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -x "$deb" "$work/root"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
  [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed: $depends"; exit 1; }
done

failed=0
for program in "${programs[@]}"; do
  [ -x "$work/root/usr/bin/$program" ] || { echo "FAIL: usr/bin/$program is missing"; failed=1; continue; }
  entry="$work/root/usr/share/applications/$program.desktop"
  [ -f "$entry" ] || { echo "FAIL: $program.desktop is missing"; failed=1; continue; }
  desktop-file-validate "$entry" || failed=1
  grep -q "^Exec=$program$" "$entry" || { echo "FAIL: $program.desktop does not start $program"; failed=1; }
  grep -q '^Name\[cs\]=' "$entry" || { echo "FAIL: $program.desktop has no Czech name"; failed=1; }
  grep -q '^Categories=.*Education;' "$entry" || { echo "FAIL: $program.desktop is not in Education"; failed=1; }
done
unexpected=$(cd "$work/root" && find . -type f | grep -vE '^\./usr/(bin|share/applications)/' || true)
[ -z "$unexpected" ] || { echo "FAIL: unexpected files in the package: $unexpected"; failed=1; }
[ $failed -eq 0 ] || exit 1

"$here/../smoke/run_and_close.sh" "$work/root/usr/bin/duolist" Form1
echo "ok: $(basename "$deb") installs seven programs with their desktop entries"
