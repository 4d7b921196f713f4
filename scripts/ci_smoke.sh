#!/usr/bin/env bash
# Starts the real program on its own virtual X display and goes the way a
# user goes: the splash window appears, a key that types a character goes on,
# the main window appears, Alt+A opens "Datei", Return chooses "beenden"
# (the menu's only item, already selected when the menu is opened by
# keyboard), and the program ends with status 0. Each step waits up to
# KEMORA_SMOKE_TIMEOUT seconds; a step that does not happen is named.
#
#   scripts/ci_smoke.sh                                  build/kemora, as CI runs it
#   KEMORA_BINARY=build-x/kemora scripts/ci_smoke.sh     another build
#   KEMORA_SMOKE_SCREENSHOT=main.png scripts/ci_smoke.sh also photographs the main window
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages xdotool
if [ -n "${KEMORA_SMOKE_SCREENSHOT:-}" ]; then
  kemora_install_packages imagemagick
fi

limit=${KEMORA_SMOKE_TIMEOUT:-60}
binary=${KEMORA_BINARY:-$KEMORA_ROOT/build/kemora}
if [ -z "${KEMORA_BINARY:-}" ] && [ ! -x "$binary" ]; then
  kemora_build ci
fi
[ -x "$binary" ] || { echo "smoke test: no program at $binary" >&2; exit 1; }

# The main window's title is the program's name and the version's first two
# numbers, as the project version in CMakeLists.txt gives them.
version=$(sed -n 's/^project(Kemora VERSION \([0-9]*\.[0-9]*\)\..*/\1/p' "$KEMORA_ROOT/CMakeLists.txt")
[ -n "$version" ] || { echo "smoke test: no project version in CMakeLists.txt" >&2; exit 1; }
title="Kemora $version"

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke test failed: $*" >&2
  if [ -n "$app" ] && [ -n "${DISPLAY:-}" ]; then
    local windows
    windows=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true)
    [ -n "$windows" ] || echo "no window of the program on the screen" >&2
    [ -z "$windows" ] || echo "windows of the program on the screen:" >&2
    for w in $windows; do
      echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\"" >&2
    done
  fi
  if [ -s "$work/kemora.log" ]; then
    echo "the program's output:" >&2
    sed 's/^/  /' "$work/kemora.log" >&2
  fi
  exit 1
}

# Xvfb chooses a free display itself and writes its number once it accepts
# connections.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
read -r -t "$limit" display <"$work/displayfd" || true
if [ -z "$display" ]; then
  cat "$work/xvfb.log" >&2
  fail "Xvfb did not start within ${limit}s"
fi
export DISPLAY=":$display"

# Gives WINDOW the keyboard focus, asking again until it has it (no window
# manager here to do it).
focused() {
  xdotool windowfocus "$1" 2>/dev/null && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

splash=""
splash_shown() { splash=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n1) && [ -n "$splash" ]; }
main=""
main_shown() {
  main=$(xdotool search --onlyvisible --pid "$app" --name "^${title//./\\.}\$" 2>/dev/null | head -n1) \
    && [ -n "$main" ]
}
menu_open() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qvx -e "$main" -e "$splash"; }
ended() { ! kemora_running; }

XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$binary" >"$work/kemora.log" 2>&1 &
app=$!

kemora_wait_until "the splash window appears" splash_shown
kemora_wait_until "the splash window takes the keyboard focus" focused "$splash"
xdotool key a
kemora_wait_until "a key on the splash window brings up the main window \"$title\"" main_shown
if [ -n "${KEMORA_SMOKE_SCREENSHOT:-}" ]; then
  import -window root "$KEMORA_SMOKE_SCREENSHOT"
fi
kemora_wait_until "the main window takes the keyboard focus" focused "$main"
xdotool key alt+a
kemora_wait_until "Alt+A opens the menu \"Datei\"" menu_open
xdotool key Return
kemora_wait_until "\"beenden\" ends the program" ended
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after \"beenden\""
echo "smoke test: splash, main window \"$title\", Datei > beenden, exit status 0"
