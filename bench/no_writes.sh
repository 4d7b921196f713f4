#!/usr/bin/env bash
# Lists every file the program opens for writing or creates, and every socket
# it connects, while the random-input test drives all of its windows
# (offscreen, 2,000 steps), and fails if there is any: the program writes
# nothing and talks to nobody. Calls that failed (a name service socket that
# does not exist, a folder that is there already) count for nothing.
#
#   bench/no_writes.sh                              build/, as CI runs it
#   KEMORA_BUILD_DIR=build-x bench/no_writes.sh     another build
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
kemora_install_packages strace
build=${KEMORA_BUILD_DIR:-$KEMORA_ROOT/build}
[ -x "$build/tests/tst_monkey" ] || "$KEMORA_ROOT/test.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/strace.log"
# A runtime folder as a desktop session has one; without it Qt makes one itself.
mkdir -m 700 "$work/runtime"
status=0
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen KEMORA_MONKEY_EVENTS=${KEMORA_MONKEY_EVENTS:-2000} \
  strace -f -qq -o "$log" \
  -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,socket,connect \
  "$build/tests/tst_monkey" >"$work/monkey.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -20 "$work/monkey.txt" >&2
  echo "no_writes: the random-input test failed under strace (status $status)" >&2
  exit 1
fi
# A call that failed ends in "= -1 ERRNO".
written=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir|rename|unlink|truncate' "$log" | grep -v -- '= -1 ' \
  | sed -E 's/^[0-9]+ +//; s/ = [0-9]+$//' | sort | uniq -c || true)
# A non-blocking connect that is under way counts.
connected=$(awk '/connect\(/ && (!/= -1 / || /EINPROGRESS/)' "$log" | sed -E 's/^[0-9]+ +//' | sort | uniq -c || true)
echo "Opened for writing or created:"
echo "${written:-  nothing}"
echo "Sockets connected:"
echo "${connected:-  none}"
if [ -n "$written" ] || [ -n "$connected" ]; then
  echo "no_writes: the program wrote or connected (full trace kept in $build/no_writes.strace)" >&2
  cp "$log" "$build/no_writes.strace"
  exit 1
fi
echo "no_writes: nothing written, no socket connected"
