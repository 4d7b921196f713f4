#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file, on the
# compile commands of build/ (made by ./test.sh); any finding fails the run.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages clang-tidy
[ -f "$KEMORA_ROOT/build/compile_commands.json" ] || kemora_build "$KEMORA_ROOT/build"
log="$KEMORA_ROOT/build/clang-tidy.log"
run-clang-tidy -p "$KEMORA_ROOT/build" -quiet \
  "$KEMORA_ROOT/(app|forms|data|bench|tests|tools|packaging)/[^/]*\.cpp$" >"$log" 2>&1 || true
if grep -qE '(warning|error): ' "$log"; then
  grep -E '(warning|error): ' "$log" | sort -u | head -50
  echo "clang-tidy found problems (full log: build/clang-tidy.log)" >&2
  exit 1
fi
checked=$(grep -c '^clang-tidy' "$log" || true)
if [ "$checked" -lt 30 ]; then
  cat "$log" >&2
  echo "clang-tidy checked only $checked files" >&2
  exit 1
fi
echo "clang-tidy: $checked files, no findings"
