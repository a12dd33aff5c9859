#!/usr/bin/env bash
# usage: run.sh PROGRAM [ARGUMENTS...]
# Runs a Windows program under Wine for CTest, as its emulator. Two things of Wine's are handled here:
# - Wine hands a Windows program no QT_* variable of Linux's environment, only those named WINEQT_*, as QT_*: each
#   QT_* variable goes over under that name.
# - A Windows program can start Wine's own long-lived helpers (services, devices, the desktop), which inherit its
#   output; were that CTest's pipe, CTest would wait for them to end. The program writes into files instead, which are
#   passed on once it has ended.
set -u
for name in $(compgen -e); do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wine "$@" >"$work/out" 2>"$work/err" </dev/null
status=$?
cat "$work/out"
cat "$work/err" >&2
exit $status
