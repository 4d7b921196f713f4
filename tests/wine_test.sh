#!/usr/bin/env bash
# Runs a cross-built test program under Wine for CTest (the emulator of the
# Windows build): QtTest under Wine writes its results only into a file named
# with -o, so they are taken from there and printed; the exit status is the
# test's. Wine's own chatter on stderr is left out unless the test fails.
# Wine keeps the Qt variables of Linux (QT_*) from Windows programs and
# passes WINEQT_* as QT_* instead, so the test's are handed on that way.
#
#   tests/wine_test.sh TEST.exe [ARGS...]
set -uo pipefail
exe=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for variable in $(compgen -e); do
  case $variable in QT_*) export "WINE$variable=${!variable}" ;; esac
done
status=0
"${KEMORA_WINE:-wine}" "$exe" "$@" -o "$work/result.txt,txt" >"$work/out.txt" 2>"$work/err.txt" || status=$?
cat "$work/out.txt" "$work/result.txt" 2>/dev/null
if [ "$status" -ne 0 ]; then
  grep -v -e '^[0-9a-f]*:fixme:' -e '^[0-9a-f]*:err:ole:' "$work/err.txt" >&2 || true
fi
exit "$status"
