#!/usr/bin/env bash
# Lists every file the program opens for writing or creates, and every socket
# it connects, while the random-input test drives all of its windows
# (offscreen, 2,000 steps). The program itself should write nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v strace >/dev/null || { echo "strace missing: apt-get install strace" >&2; exit 1; }
[ -x "$root/build/tests/tst_monkey" ] || "$root/test.sh" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
QT_QPA_PLATFORM=offscreen KEMORA_MONKEY_EVENTS=${KEMORA_MONKEY_EVENTS:-2000} \
  strace -f -qq -o "$log" \
  -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,socket,connect \
  "$root/build/tests/tst_monkey" >/dev/null
echo "Opened for writing or created (failed calls left out):"
grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir|rename|unlink|truncate' "$log" | grep -v -- '= -1 ENOENT' \
  | sed -E 's/^[0-9]+ +//; s/ = [0-9]+$//' | sort | uniq -c || echo "  nothing"
echo "Sockets connected:"
grep -E 'connect\(' "$log" | sed -E 's/^[0-9]+ +//' | sort | uniq -c || echo "  none"
