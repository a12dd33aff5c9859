#!/usr/bin/env bash
# usage: run.sh PROGRAM [ARGUMENTS...]
# Runs a Windows program under Wine for CTest, as its emulator. Three things of Wine's are handled here:
# - Wine hands a Windows program no QT_* variable of Linux's environment, only those named WINEQT_*, as QT_*: each
#   QT_* variable goes over under that name.
# - A Windows program can start Wine's own long-lived helpers (services, devices, the desktop), which inherit its
#   output; were that CTest's pipe, CTest would wait for them to end. The program writes into files instead, which are
#   passed on once it has ended.
# - Now and then, with many Wines starting at once, Wine fails to start the program at all: it ends with status 1
#   and nothing written, which none of the programs or tests does. That is tried again, twice at most, and said.
set -u
for name in $(compgen -e); do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for try in 1 2 3; do
  wine "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  [ $status -ne 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ] || break
  [ $try -lt 3 ] && echo "run.sh: Wine did not start $1 (status $status, nothing written); trying again" >&2
done
cat "$work/out"
cat "$work/err" >&2
exit $status
