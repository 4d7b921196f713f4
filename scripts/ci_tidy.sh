#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file, on the
# compile commands of build/ (made by ./test.sh); any finding fails the run.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages clang-tidy
[ -f "$KEMORA_ROOT/build/compile_commands.json" ] || kemora_build "$KEMORA_ROOT/build"
run-clang-tidy -p "$KEMORA_ROOT/build" -quiet -warnings-as-errors='*' \
  "$KEMORA_ROOT/(app|forms|data|bench|tests|tools|packaging)/[^/]*\.cpp$" >"$KEMORA_ROOT/build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$KEMORA_ROOT/build/clang-tidy.log" | head -50
  echo "clang-tidy found problems (full log: build/clang-tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings"
