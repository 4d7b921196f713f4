#!/usr/bin/env bash
# Runs the cross-built QtTest suite of build-win/ under Wine on a virtual X
# display of its own (Wine needs one even for a test: Qt makes hidden
# windows). CTest starts each test through tests/wine_test.sh. Arguments go
# to ctest, e.g. scripts/test_windows.sh -R tst_ele.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/wine_env.sh"
kemora_install_packages "${KEMORA_WINDOWS_PACKAGES[@]}"

build=${KEMORA_WINDOWS_BUILD:-$KEMORA_ROOT/build-win}
[ -f "$build/CTestTestfile.cmake" ] || { echo "test_windows: no Windows build in $build" >&2; exit 1; }
work=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  kemora_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
kemora_xvfb "$work"
kemora_wine_prefix "$build/wine-prefix"
# One Wine server for the whole run, not one started and stopped per test.
wineserver -p
ctest --test-dir "$build" --output-on-failure --parallel "${KEMORA_JOBS:-$(nproc)}" "$@"
