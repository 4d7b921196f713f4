#!/usr/bin/env bash
# Start-up time and memory of the real kemora.exe under Wine on Xvfb, taken
# from outside the program (the in-process benchmarks use Linux' clocks and
# /proc and are not built for Windows). No goal: figures to compare over time,
# beside the Linux ones in bench/RESULTS.md.
#
#   bench/wine_bench.sh [RUNS]      build-win/kemora.exe (scripts/build_windows.sh)
#
# Start-up: from the start of `wine kemora.exe` until the splash window is on
# the screen (polled every 10 ms), with the Wine server already running, as
# it is for a second program on Windows; one run first to fill the caches,
# then RUNS runs (default 10), median and worst. Memory: the resident set of
# the program's process (Wine's own libraries included) after the main window
# has been idle for one second, median of 5 starts. Wine's own Notepad is
# the yardstick, measured the same way: what Wine alone costs.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
source "$(dirname "$0")/../scripts/wine_env.sh"
kemora_install_packages "${KEMORA_WINDOWS_PACKAGES[@]}"

runs=${1:-10}
build=${KEMORA_WINDOWS_BUILD:-$KEMORA_ROOT/build-win}
binary=$build/kemora.exe
[ -f "$binary" ] || { echo "wine_bench: no $binary; run scripts/build_windows.sh" >&2; exit 1; }
work=$(mktemp -d)
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kemora_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
kemora_xvfb "$work"
kemora_wine_prefix "$build/wine-prefix"
wineserver -p

now_ms() { date +%s%3N; }
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_for() {
  local deadline=$(($(now_ms) + 60000))
  until visible "$1"; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "wine_bench: no window \"$1\" within 60 s" >&2; exit 1; }
    sleep 0.01
  done
}
stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  while visible '^kemora$' || visible '^Kemora '; do sleep 0.05; done
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

notepad=' - Notepad$'
startup=()
yardstick=()
for i in $(seq 0 "$runs"); do
  begin=$(now_ms)
  (cd "$build" && LC_ALL=C.UTF-8 exec wine "$binary" >/dev/null 2>&1) &
  app=$!
  wait_for '^kemora$'
  end=$(now_ms)
  stop
  [ "$i" -eq 0 ] || startup+=($((end - begin)))
  begin=$(now_ms)
  (LC_ALL=C.UTF-8 exec wine 'C:\windows\system32\notepad.exe' >/dev/null 2>&1) &
  app=$!
  wait_for "$notepad"
  end=$(now_ms)
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  while visible "$notepad"; do sleep 0.05; done
  [ "$i" -eq 0 ] || yardstick+=($((end - begin)))
done

rss=()
rss_yardstick=()
for i in 1 2 3 4 5; do
  (cd "$build" && LC_ALL=C.UTF-8 exec wine "$binary" >/dev/null 2>&1) &
  app=$!
  wait_for '^kemora$'
  splash=$(xdotool search --onlyvisible --name '^kemora$' | head -n1)
  until xdotool windowfocus "$splash" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$splash" ]; do sleep 0.05; done
  xdotool key a
  wait_for '^Kemora [0-9]'
  sleep 1
  rss+=("$(awk '/^VmRSS:/ {print $2}' "/proc/$app/status")")
  stop
  (LC_ALL=C.UTF-8 exec wine 'C:\windows\system32\notepad.exe' >/dev/null 2>&1) &
  app=$!
  wait_for "$notepad"
  sleep 1
  rss_yardstick+=("$(awk '/^VmRSS:/ {print $2}' "/proc/$app/status")")
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  while visible "$notepad"; do sleep 0.05; done
done

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; $(wine --version)"
echo "kemora.exe: $(du -k "$binary" | cut -f1) KiB (unstripped), zip: $(du -k "$build"/kemora-*-windows.zip | cut -f1) KiB"
printf '%s\n' "${startup[@]}" >"$work/startup"
printf '%s\n' "${yardstick[@]}" >"$work/yardstick"
echo "| start-up to splash on the screen, Wine on Xvfb | median $(median <"$work/startup") ms, worst" \
  "$(sort -n "$work/startup" | tail -n1) ms ($runs runs); Wine's Notepad: median $(median <"$work/yardstick") ms |"
printf '%s\n' "${rss[@]}" >"$work/rss"
printf '%s\n' "${rss_yardstick[@]}" >"$work/rss_yardstick"
echo "| resident set, main window idle 1 s, Wine on Xvfb | median $(($(median <"$work/rss" | cut -d. -f1) / 1024)) MiB;" \
  "Wine's Notepad: $(($(median <"$work/rss_yardstick" | cut -d. -f1) / 1024)) MiB (5 starts each) |"
