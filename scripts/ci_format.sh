#!/usr/bin/env bash
# Checks every tracked C++ source and header against the project's
# .clang-format without changing anything: lists the files that are off and
# fails if there are any. `clang-format -i FILE` puts one right.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages clang-format
cd "$KEMORA_ROOT"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.h.in')
if [ ${#files[@]} -eq 0 ]; then
  echo "clang-format: no files to check (not a git checkout?)" >&2
  exit 1
fi
off=()
for file in "${files[@]}"; do
  [ -f "$file" ] || continue # deleted, not yet committed
  # A .h.in is a header, whatever its last suffix says.
  clang-format --dry-run --Werror --assume-filename="${file%.in}" <"$file" >/dev/null 2>&1 \
    || off+=("$file")
done
if [ ${#off[@]} -gt 0 ]; then
  printf '  %s\n' "${off[@]}" >&2
  echo "clang-format: ${#off[@]} of ${#files[@]} files are not formatted" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files, all formatted"
