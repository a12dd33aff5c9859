#!/usr/bin/env bash
# Builds the Debian package the way scripts/package does (a release build with Debian's compiler flags, in BUILD_DIR),
# and checks it as a Debian reviewer would: lintian finds no error or warning and no override left unused, and
# appstreamcli accepts its metainfo. Then it unpacks it into a temporary root and checks its files against
# programs/programs.table: each program stripped, with a desktop entry that carries the table's names and comments and
# names the program's icon, the icon, a manual page that describes the window's controls, and metainfo; the plugin that
# writes SVG where the programs look for it; the copyright file made from the LICENSE, and the changelog; and lesson
# files: their type, registered for files ending in .lekce, opened by the one desktop entry that starts the program a
# lesson is for, with its manual page and the format's description. Last, it starts one installed program under Xvfb,
# opens its heap view and saves its picture as SVG, and double-clicks a lesson as a desktop does: the type found, its
# default application's Exec line run.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/program_table.sh"
source "$root/scripts/lib/debian_package.sh"
rows=$(program_table program name name_cs comment comment_cs)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

deb=$(build_debian_package "$build" 2>"$work/build.log") || { cat "$work/build.log"; echo "FAIL: the package was not built"; exit 1; }
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -x "$deb" "$work/root"
installed="$work/root/usr"
doc="$installed/share/doc/$package"

# gzipped_as_debian_wants FILE: compressed by gzip -9n: the header holds no file name (flag 8) and no time, and marks
# the best compression (extra flags 2).
gzipped_as_debian_wants() {
  local -a header
  read -ra header < <(od -An -tu1 -N10 "$1")
  [ "${header[0]}" -eq 31 ] && [ "${header[1]}" -eq 139 ] && [ $((header[3] & 8)) -eq 0 ] &&
    [ "${header[4]}${header[5]}${header[6]}${header[7]}" = 0000 ] && [ "${header[8]}" -eq 2 ] && gzip -t "$1"
}

# The control fields: the dependencies, the recommendations, and the extended description, which is
# packaging/description.txt unchanged.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation2; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# On a Wayland desktop the programs run as Wayland clients with the toolkit's Wayland plugin.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: ${recommends:-nothing}"
description=$(dpkg-deb -f "$deb" Description | tail -n +2)
[ "$description" = "$(sed 's/^$/./; s/^/ /' "$root/packaging/description.txt")" ] ||
  fail "the extended description is not packaging/description.txt:"$'\n'"$description"

# lintian: no error, no warning, and no override that no longer matches a tag.
if ! lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
   grep -qE 'unused-override|mismatched-override' "$work/lintian.log"; then
  fail "lintian:"; cat "$work/lintian.log"
fi
# appstreamcli: the metainfo is valid and each component's launchable is a desktop entry of the package.
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.log" 2>&1 || { fail "appstreamcli:"; cat "$work/appstream.log"; }

while IFS='|' read -r program name name_cs comment comment_cs; do
  binary="$installed/bin/$program"
  if [ ! -x "$binary" ]; then
    fail "usr/bin/$program is missing"
  elif [[ $(file -b "$binary") != *", stripped"* ]]; then
    fail "usr/bin/$program is not stripped: $(file -b "$binary")"
  fi

  entry="$installed/share/applications/$program.desktop"
  if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || failed=1
    for line in "Exec=$program" "Name=$name" "Name[cs]=$name_cs" "Comment=$comment" "Comment[cs]=$comment_cs" \
                "Icon=$program"; do
      grep -qxF "$line" "$entry" || fail "$program.desktop lacks the line $line"
    done
    grep -q '^Categories=.*Education;' "$entry" || fail "$program.desktop is not in Education"
  else
    fail "$program.desktop is missing"
  fi
  # The icon the entry names, in the hicolor theme, as a drawing that renders.
  icon="$installed/share/icons/hicolor/scalable/apps/$program.svg"
  if [ ! -f "$icon" ]; then
    fail "the icon $program.svg is missing"
  elif ! rsvg-convert -w 16 -h 16 "$icon" -o "$work/icon.png"; then
    fail "the icon $program.svg does not render"
  fi

  # The manual page: compressed as Debian wants, named by the table's comment, and quoting, as the window shows them,
  # the captions of its buttons, their hints and its messages (from the window source that programs/<program>.cpp
  # includes), the frame's messages and the heap view's title.
  page="$installed/share/man/man1/$program.1.gz"
  if [ ! -f "$page" ]; then
    fail "the manual page $program.1.gz is missing"
  else
    gzipped_as_debian_wants "$page" || fail "$program.1.gz is not compressed by gzip -9n"
    LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/man.log" || {
      fail "man cannot show $program.1.gz:"; cat "$work/man.log"; }
    window=$(sed -n 's/^#include "\(.*_window\)\.h"$/\1/p' "$root/programs/$program.cpp")
    texts=$(cat "$root/$window.h" "$root/$window.cpp" "$root/frame/messages.h" |
            grep -oP '(AddButton\(\{[^}]*\}, |SetHint\(|Text = )"\K[^"]+')
    [ -n "$texts" ] || fail "no captions found in $window.cpp"
    while IFS= read -r text; do
      grep -qF "$text" "$work/page.txt" || fail "the manual page of $program does not quote \"$text\""
    done <<<"$texts"$'\n'"$program - ${comment,}"$'\n'"Halda — $program"$'\n'"F2"
  fi

  # The metainfo: one component whose launchable is the program's desktop entry.
  metainfo=$(grep -lF "<launchable type=\"desktop-id\">$program.desktop</launchable>" \
             "$installed"/share/metainfo/*.metainfo.xml 2>/dev/null || true)
  [ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "not one metainfo file launches $program.desktop: ${metainfo:-none}"
done <<<"$rows"

# The plugin that writes SVG: stripped, in the folder the programs look in (bin/ and the folder relative to it, as
# compiled into each program), and the one file that links Qt SVG, so that no program loads it when it starts.
plugin=$(cd "$installed" && find lib -name libsvg_writer.so)
if [ "$(wc -w <<<"$plugin")" -ne 1 ]; then
  fail "not one usr/lib/.../libsvg_writer.so in the package: ${plugin:-none}"
else
  [[ $(file -b "$installed/$plugin") == *", stripped"* ]] || fail "usr/$plugin is not stripped"
  folder=$(realpath -m --relative-to="$installed/bin" "$installed/$(dirname "$plugin")")
  while IFS='|' read -r program _; do
    binary="$installed/bin/$program"
    [ -x "$binary" ] || continue
    grep -qaF "$folder" "$binary" || fail "$program does not look for its plugins in $folder"
    ! readelf -d "$binary" | grep -q 'NEEDED.*libQt6Svg' || fail "$program links Qt SVG itself"
  done <<<"$rows"
fi

# The copyright file: machine-readable, with the LICENSE's copyright line and, as the Expat licence, its text.
copyright="$doc/copyright"
if [ -f "$copyright" ]; then
  head -1 "$copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
  holder=$(sed -n 's/^Copyright (c) //p' "$root/LICENSE")
  grep -qxF "Copyright: $holder" "$copyright" || fail "the copyright file lacks the LICENSE's line: Copyright: $holder"
  licence=$(awk 'BEGIN { RS = "" } /^License: Expat\n/' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
  [ "$licence" = "$(sed '1,/^Copyright (c) /d' "$root/LICENSE" | sed '/./,$!d')" ] ||
    fail "the copyright file's Expat licence is not the text of the LICENSE"
else
  fail "usr/share/doc/$package/copyright is missing"
fi
# The changelog: a native package's (the version has no Debian revision), compressed as Debian wants, whose latest
# entry is this package's version.
changelog="$doc/changelog.gz"
if [ -f "$changelog" ]; then
  gzipped_as_debian_wants "$changelog" || fail "changelog.gz is not compressed by gzip -9n"
  zcat "$changelog" >"$work/changelog"
  entry=$(dpkg-parsechangelog -l "$work/changelog" -S Source)/$(dpkg-parsechangelog -l "$work/changelog" -S Version)
  [ "$entry" = "$package/$version" ] || fail "the changelog's latest entry is $entry, the package is $package/$version"
else
  fail "usr/share/doc/$package/changelog.gz is missing"
fi

# Lesson files. The launcher, stripped, and its manual page; each program's manual page tells of lessons, and the
# format's description is there.
launcher="$installed/bin/node-viewers-lesson"
if [ ! -x "$launcher" ]; then
  fail "usr/bin/node-viewers-lesson is missing"
elif [[ $(file -b "$launcher") != *", stripped"* ]]; then
  fail "usr/bin/node-viewers-lesson is not stripped"
fi
page="$installed/share/man/man1/node-viewers-lesson.1.gz"
if [ -f "$page" ]; then
  gzipped_as_debian_wants "$page" || fail "node-viewers-lesson.1.gz is not compressed by gzip -9n"
  LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" >"$work/page.txt" 2>/dev/null || fail "man cannot show node-viewers-lesson.1.gz"
  grep -qF "application/x-node-viewers-lesson" "$work/page.txt" || fail "node-viewers-lesson(1) does not name the type"
else
  fail "the manual page node-viewers-lesson.1.gz is missing"
fi
for program in $(program_table program); do
  LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$installed/share/man/man1/$program.1.gz" >"$work/page.txt" 2>/dev/null || true
  for text in LESSONS "Uložit lekci…" "Otevřít lekci…" "lesson.lekce" "node-viewers-lesson(1)"; do
    grep -qF "$text" "$work/page.txt" || fail "the manual page of $program does not tell of lessons: no \"$text\""
  done
done
[ -f "$doc/lessons.md" ] || fail "usr/share/doc/$package/lessons.md is missing"

# The type: a desktop's shared MIME database made from the package's finds it by the file's name and by its content,
# and the package's desktop entry, which validates and stays out of the menu, is what opens it.
share="$installed/share"
entry="$share/applications/node-viewers-lesson.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || failed=1
  for line in "Exec=node-viewers-lesson %f" "MimeType=application/x-node-viewers-lesson;" "NoDisplay=true" \
              "Icon=node-viewers-lesson"; do
    grep -qxF "$line" "$entry" || fail "node-viewers-lesson.desktop lacks the line $line"
  done
else
  fail "node-viewers-lesson.desktop is missing"
fi
for icon in apps/node-viewers-lesson.svg mimetypes/application-x-node-viewers-lesson.svg; do
  rsvg-convert -w 16 -h 16 "$share/icons/hicolor/scalable/$icon" -o "$work/icon.png" 2>/dev/null || fail "the icon $icon does not render"
done
mkdir -p "$work/desktop/share"
cp -r "$share/mime" "$share/applications" "$work/desktop/share/"
update-mime-database "$work/desktop/share/mime" >/dev/null 2>&1
update-desktop-database "$work/desktop/share/applications" >/dev/null 2>&1
grep -qxF "50:application/x-node-viewers-lesson:*.lekce" "$work/desktop/share/mime/globs2" ||
  fail "the shared MIME database has no glob *.lekce for lessons"
# As a desktop asks: with the package's database, its programs on the path (a desktop takes no entry whose program
# is not there), and no user's own choices.
as_desktop() {
  env PATH="$installed/bin:$PATH" XDG_DATA_DIRS="$work/desktop/share" XDG_DATA_HOME="$work/desktop/home" XDG_CONFIG_HOME="$work/desktop/config" \
      XDG_CONFIG_DIRS="$work/desktop/config" "$@"
}
sample="$root/tests/lessons/samples/strom.lekce"
cp "$sample" "$work/Lekce ze středy.lekce"
cp "$sample" "$work/bez přípony"
for file in "$work/Lekce ze středy.lekce" "$work/bez přípony"; do
  type=$(as_desktop gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-node-viewers-lesson ] || fail "$(basename "$file") is found to be ${type:-nothing}, not a lesson"
done
default=$(as_desktop gio mime application/x-node-viewers-lesson)
default=${default%%$'\n'*}
[[ $default == *node-viewers-lesson.desktop* ]] || fail "lessons do not open with node-viewers-lesson.desktop: $default"

expected_places='^\./usr/(bin|lib/([^/]+/)?node-viewers|share/(applications|icons/hicolor/scalable/(apps|mimetypes)|man/man1|metainfo|mime/packages|doc/'"$package"'|lintian/overrides))/'
unexpected=$(cd "$work/root" && find . -type f | grep -vE "$expected_places" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
[ $failed -eq 0 ] || exit 1

# The installed program finds its plugin: the heap view's picture saved as SVG.
"$here/../smoke/run_and_close.sh" "$installed/bin/duolist" "$(program_cell duolist caption)" heap-view "$work/krok.svg"
# A double-click on the lesson: its default application's Exec line, the file in place of %f, with the package's
# programs first on the path.
read -r -a exec_line < <(sed -n 's/^Exec=//p' "$entry")
exec_line=("${exec_line[@]/\%f/$work/Lekce ze středy.lekce}")
PATH="$installed/bin:$PATH" "$here/../lessons/open_by_launcher.sh" good bstpile "$(program_cell bstpile caption)" \
  "${exec_line[@]}"
echo "ok: $(basename "$deb") passes lintian and appstreamcli and installs the programs of the table with their" \
     "desktop entries, icons, manual pages and metainfo, and lesson files' type, which opens in the program named"
