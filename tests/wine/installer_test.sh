#!/usr/bin/env bash
# Installs with the installer's "/S" into a fresh Wine prefix, as on a lab machine: no question, no administrator. The
# programs land under the user's %LOCALAPPDATA%\Programs, each with a Start menu entry, Windows' list of installed
# programs names the uninstaller, and lesson files (.lekce) open with the program that starts the one a lesson is for;
# an installed program starts. The uninstaller, run as that list runs it quietly, leaves the user's profile and
# registry as they were before.
# usage: installer_test.sh INSTALLER CAPTION PROGRAM...
set -euo pipefail
installer=$1
caption=$2
shift 2
programs=("$@")
here=$(cd "$(dirname "$0")" && pwd)
xwindow="$here/../../scripts/lib/xwindow.py"
source "$here/../../scripts/lib/common.sh"

work=$(mktemp -d)
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
unset WINEPATH QT_QPA_PLATFORM
wine wineboot -i >/dev/null 2>&1
wineserver -w

user=$(ls "$WINEPREFIX/drive_c/users" | grep -v '^Public$' | head -n 1)
profile="$WINEPREFIX/drive_c/users/$user"
# Windows keeps the per-user programs folder once it exists. The uninstaller runs from a copy of itself in the
# user's Temp folder, so that it can remove its own file; the copy is gone when it ends, its empty folder is left for
# Windows' cleaning of Temp. Anything else left behind is ours.
snapshot() {
  (cd "$profile" && find . \( -path ./AppData/Local/Programs -o -path './Temp/~nsu*.tmp' -empty \) -prune -o -print |
   sort)
}
snapshot >"$work/before.txt"

wine "$installer" /S
wineserver -w
home="$profile/AppData/Local/Programs/Node viewers"
menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Node viewers"
for program in "${programs[@]}"; do
  [ -f "$home/$program.exe" ] || fail "$program.exe is not in %LOCALAPPDATA%\\Programs\\Node viewers"
done
shortcuts=$(find "$menu" -name '*.lnk' 2>/dev/null | wc -l)
[ "$shortcuts" -eq ${#programs[@]} ] || fail "$shortcuts Start menu entries for ${#programs[@]} programs"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NodeViewers'
uninstall=$(wine reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
            sed -n 's/.*REG_SZ[[:space:]]*//p')
[ -n "$uninstall" ] || fail "no quiet uninstaller registered under $key"
# Lesson files open with the program that starts the one a lesson is for.
lesson_keys=('HKCU\Software\Classes\.lekce' 'HKCU\Software\Classes\NodeViewers.Lekce\shell\open\command')
lesson_type=$(wine reg query "${lesson_keys[0]}" 2>/dev/null | tr -d '\r' || true)
[[ $lesson_type == *NodeViewers.Lekce* ]] || fail "no type registered for .lekce: $lesson_type"
lesson_command=$(wine reg query "${lesson_keys[1]}" 2>/dev/null | tr -d '\r' || true)
[[ $lesson_command == *node-viewers-lesson.exe* ]] || fail "lesson files do not open with node-viewers-lesson.exe"

# The installed copy runs: its window shows and closes cleanly.
wine "$home/${programs[0]}.exe" >"$work/program.log" 2>&1 &
program_pid=$!
window=$("$xwindow" find "$caption" 120) || { cat "$work/program.log"; fail "the installed ${programs[0]} showed no window"; }
"$xwindow" close "$window" 60 || fail "the installed ${programs[0]} did not close"
wait "$program_pid" || fail "the installed ${programs[0]} did not end cleanly"

# As Windows' list of programs runs it: the registered command line, a quoted program and its arguments.
[[ $uninstall =~ ^\"([^\"]+)\"[[:space:]]*(.*)$ ]] || fail "the quiet uninstaller's command line is malformed: $uninstall"
read -ra arguments <<<"${BASH_REMATCH[2]}"
wine "${BASH_REMATCH[1]}" "${arguments[@]}" >/dev/null 2>&1
wineserver -w
[ ! -e "$home" ] || fail "the uninstaller left $(find "$home" | wc -l) entries in $home"
[ ! -e "$menu" ] || fail "the uninstaller left the Start menu folder"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left $key"; fi
for lesson_key in "${lesson_keys[@]}"; do
  if wine reg query "$lesson_key" >/dev/null 2>&1; then fail "the uninstaller left $lesson_key"; fi
done
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >&2 || fail "the uninstaller left the profile changed"
echo "ok: $(basename "$installer") /S installed ${#programs[@]} programs with their Start menu entries for the user," \
     "and its uninstaller left nothing"
