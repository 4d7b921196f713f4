#!/usr/bin/env bash
# CI's Windows stage: with the static Qt for Windows in ../shared/toolchains/
# (or KEMORA_TOOLCHAINS), builds kemora.exe, the zip and the tests, runs the
# tests and the smoke test under Wine, and says how long it took. Without the
# archive it says plainly that it skipped the stage and succeeds, except in CI
# (CI=true), where the Windows build is part of what must pass: there a
# missing archive fails the stage.
set -euo pipefail
source "$(dirname "$0")/common.sh"
toolchains=$(realpath -m "${KEMORA_TOOLCHAINS:-$KEMORA_ROOT/../shared/toolchains}")
archive=$toolchains/qt6.4.2-mingw-w64-static.tar.xz
if [ ! -f "$archive" ]; then
  if [ "${CI:-}" = true ]; then
    echo "Windows stage FAILED: no Qt for Windows at $archive (scripts/build_qt_windows.sh builds it)." >&2
    exit 1
  fi
  echo "Windows stage SKIPPED: no Qt for Windows at $archive (scripts/build_qt_windows.sh builds it)."
  exit 0
fi
export KEMORA_TOOLCHAINS=$toolchains
start=$SECONDS
bash "$KEMORA_ROOT/scripts/build_windows.sh"
built=$SECONDS
bash "$KEMORA_ROOT/scripts/test_windows.sh"
tested=$SECONDS
bash "$KEMORA_ROOT/scripts/smoke_windows.sh"
echo "Windows stage passed in $((SECONDS - start)) s (build $((built - start)) s," \
  "tests under Wine $((tested - built)) s, smoke test $((SECONDS - tested)) s)."
