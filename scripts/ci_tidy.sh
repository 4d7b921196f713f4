#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file of the
# project in the compile commands of build/ (made by ./test.sh), in whatever
# folder it lives; generated files in the build tree are left out. Any finding
# fails the run, and so does a run that checked fewer files than there are.
#
#   KEMORA_BUILD_DIR=build-x scripts/ci_tidy.sh    another build directory
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages clang-tidy
build=$(realpath -m "${KEMORA_BUILD_DIR:-$KEMORA_ROOT/build}")
[ -f "$build/compile_commands.json" ] || kemora_build ci "$build"
log="$build/clang-tidy.log"

# The project's own .cpp files in the compile commands, as run-clang-tidy
# names them, one anchored pattern each.
mapfile -t patterns < <(python3 - "$build" "$KEMORA_ROOT" <<'PY'
import json, os, re, sys
build, root = (os.path.normpath(p) for p in sys.argv[1:3])
with open(os.path.join(build, "compile_commands.json")) as db:
    entries = json.load(db)
names = set()
for e in entries:
    f = e["file"] if os.path.isabs(e["file"]) else os.path.normpath(os.path.join(e["directory"], e["file"]))
    inside = lambda d: os.path.commonpath([f, d]) == d
    if f.endswith(".cpp") and inside(root) and not inside(build):
        names.add(f)
for f in sorted(names):
    print("^" + re.escape(f) + "$")
PY
)
expected=${#patterns[@]}
if [ "$expected" -eq 0 ]; then
  echo "clang-tidy: no project files in $build/compile_commands.json" >&2
  exit 1
fi

run-clang-tidy -p "$build" -quiet "${patterns[@]}" >"$log" 2>&1 || true
if grep -qE '(warning|error): ' "$log"; then
  grep -E '(warning|error): ' "$log" | sort -u | head -50
  echo "clang-tidy found problems (full log: $log)" >&2
  exit 1
fi
checked=$(grep -c '^clang-tidy' "$log" || true)
if [ "$checked" -lt "$expected" ]; then
  cat "$log" >&2
  echo "clang-tidy checked $checked of the $expected project files" >&2
  exit 1
fi
echo "clang-tidy: $checked files, no findings"
