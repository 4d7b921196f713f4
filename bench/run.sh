#!/usr/bin/env bash
# Kemora's benchmarks in one command. Builds into build-bench/ with the flags
# of the normal build (./test.sh), runs every measurement headless (Qt's
# offscreen platform) and under Xvfb, and prints one table at the end.
#
#   bench/run.sh                 everything (about 25 minutes on 2 cores)
#   bench/run.sh startup latency only these parts; the parts are
#                                startup, memory, latency, cycles, monkey
#
# Figures are ratios or differences against a yardstick measured in the same
# run where the goal is relative. The full output of every part is kept in
# build-bench/bench-output/.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
kemora_install_packages
kemora_build bench

BENCH="$KEMORA_ROOT/build-bench/bench/kemora_bench"
MONKEY="$KEMORA_ROOT/build-bench/tests/tst_monkey"
OUT="$KEMORA_ROOT/build-bench/bench-output"
mkdir -p "$OUT"
ROWS="$OUT/rows.md"
: >"$ROWS"
export LC_ALL=C.UTF-8 QT_QPA_FONTDIR=/usr/share/fonts

parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(startup memory latency cycles monkey)
wanted() {
  local p
  for p in "${parts[@]}"; do [ "$p" = "$1" ] && return 0; done
  return 1
}

# run NAME PLATFORM COMMAND...: PLATFORM is offscreen or xvfb.
run() {
  local name=$1 platform=$2
  shift 2
  echo "== $name ($platform)"
  local status=0
  if [ "$platform" = offscreen ]; then
    QT_QPA_PLATFORM=offscreen "$@" >"$OUT/$name-$platform.txt" 2>&1 || status=$?
  else
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$@" >"$OUT/$name-$platform.txt" 2>&1 || status=$?
  fi
  grep -v -e '^QStandardPaths' -e 'does not support' "$OUT/$name-$platform.txt" | grep -v '^| ' || true
  grep '^| ' "$OUT/$name-$platform.txt" >>"$ROWS" || true
  [ $status -eq 0 ] || echo "| $name ($platform) | exited with status $status | | | MISSED |" >>"$ROWS"
}

machine() {
  echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores, $(free -g | awk '/^Mem:/{print $2}') GiB"
  echo "System:  $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)"
  echo "Build:   $(g++ --version | head -1), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev), RelWithDebInfo"
}
machine | tee "$OUT/machine.txt"

for platform in offscreen xvfb; do
  wanted startup && run startup "$platform" "$BENCH" startup 15
  wanted memory && run memory "$platform" "$BENCH" memory 5
  wanted latency && run latency "$platform" "$BENCH" latency 20
done
wanted cycles && run cycles offscreen "$BENCH" cycles 10000

if wanted monkey; then
  echo "== monkey (offscreen)"
  status=0
  # A quarter of the steps per input mix takes longer than QtTest's five minutes.
  QT_QPA_PLATFORM=offscreen KEMORA_MONKEY_EVENTS=100000 KEMORA_MONKEY_SEED=random QTEST_FUNCTION_TIMEOUT=7200000 \
    "$MONKEY" -maxwarnings 0 >"$OUT/monkey-offscreen.txt" 2>&1 || status=$?
  seed=$(sed -n 's/.*monkey: seed \([0-9]*\).*/\1/p' "$OUT/monkey-offscreen.txt" | head -1)
  grep -e '^QINFO' -e '^FAIL' -e '^Totals' "$OUT/monkey-offscreen.txt" | tail -4
  verdict=$([ $status -eq 0 ] && echo met || echo MISSED)
  echo "| monkey, 100000 steps (offscreen) | seed $seed | $(grep '^Totals' "$OUT/monkey-offscreen.txt" | cut -d, -f1-2) | no failure, no crash | $verdict |" >>"$ROWS"
fi

echo
machine
echo
echo "| measurement | measured | result | goal | |"
echo "| --- | --- | --- | --- | --- |"
cat "$ROWS"
