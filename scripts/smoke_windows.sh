#!/usr/bin/env bash
# The real kemora.exe under Wine on its own virtual X display, the way a user
# goes: the splash appears, a key goes on, the main window appears, the
# button of carbon opens its element window, "Kopieren" puts its data on the
# clipboard, "OK" closes it (Alt+K and Alt+O, as the buttons' captions say),
# Alt+V opens the compound window and Alt+V there ("verlassen") closes it,
# and Datei > beenden ends the program with status 0. Each step waits up to
# KEMORA_SMOKE_TIMEOUT seconds; a step that does not happen is named.
#
#   scripts/smoke_windows.sh                        build-win/kemora.exe
#   KEMORA_SMOKE_SCREENSHOTS=DIR scripts/smoke_windows.sh
#       also photographs the main window and the element window into DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/wine_env.sh"
kemora_install_packages "${KEMORA_WINDOWS_PACKAGES[@]}"

limit=${KEMORA_SMOKE_TIMEOUT:-90}
build=${KEMORA_WINDOWS_BUILD:-$KEMORA_ROOT/build-win}
binary=$build/kemora.exe
[ -f "$binary" ] || { echo "smoke test (Windows): no program at $binary" >&2; exit 1; }
shots=${KEMORA_SMOKE_SCREENSHOTS:-}
version=$(sed -n 's/^project(Kemora VERSION \([0-9]*\.[0-9]*\)\..*/\1/p' "$KEMORA_ROOT/CMakeLists.txt")
title="Kemora $version"

work=$(mktemp -d)
app=""
cleanup() {
  if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  kemora_xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

kemora_xvfb "$work"
kemora_wine_prefix "$build/wine-prefix"

fail() {
  echo "smoke test (Windows) failed: $*" >&2
  echo "windows on the screen:" >&2
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\"" >&2
  done
  if [ -s "$work/kemora.log" ]; then
    echo "the program's output:" >&2
    grep -v ':fixme:' "$work/kemora.log" | sed 's/^/  /' >&2
  fi
  exit 1
}

# Wine names the windows of the program by their titles; the splash has none
# and goes by the program's name.
window=""
shown() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$window" ]; }
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
focused() { xdotool windowfocus "$1" 2>/dev/null && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
on_clipboard() { xclip -o -selection clipboard 2>/dev/null | grep -q "$1"; }
photograph() { [ -z "$shots" ] || { mkdir -p "$shots" && import -window "$1" "$shots/$2"; }; }
ended() { ! kemora_running; }

(cd "$build" && LC_ALL=C.UTF-8 exec wine "$binary" >"$work/kemora.log" 2>&1) &
app=$!

kemora_wait_until "the splash window appears" shown '^kemora$'
splash=$window
kemora_wait_until "the splash window takes the keyboard focus" focused "$splash"
xdotool key a
kemora_wait_until "a key on the splash window brings up the main window \"$title\"" shown "^${title//./\\.}\$"
main=$window
sleep 1
photograph "$main" main-window.png
# Carbon's button: period 2, group IV, on the 600-twip (40-pixel) grid of
# the periodic table, below the menu bar.
kemora_wait_until "the main window takes the keyboard focus" focused "$main"
xdotool mousemove --window "$main" 544 180 click 1
kemora_wait_until "the button \"C\" opens \"Element Info: Kohlenstoff (Graphit)\"" shown '^Element Info: Kohlenstoff'
element=$window
sleep 1
photograph "$element" element-carbon.png
kemora_wait_until "the element window takes the keyboard focus" focused "$element"
printf '' | xclip -selection clipboard
xdotool key alt+k
kemora_wait_until "\"Kopieren\" puts the element's data on the clipboard" on_clipboard 'Kohlenstoff'
xdotool key alt+o
kemora_wait_until "\"OK\" closes the element window" gone '^Element Info: Kohlenstoff'
kemora_wait_until "the main window takes the keyboard focus again" focused "$main"
xdotool key alt+v
kemora_wait_until "Alt+V opens \"Verbindung auswählen\"" shown '^Verbindung auswählen$'
compound=$window
kemora_wait_until "the compound window takes the keyboard focus" focused "$compound"
xdotool key alt+v
kemora_wait_until "\"verlassen\" closes the compound window" gone '^Verbindung auswählen$'
kemora_wait_until "the main window takes the keyboard focus again" focused "$main"
xdotool key alt+a
sleep 1
xdotool key Return
kemora_wait_until "\"beenden\" ends the program" ended
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after \"beenden\""
echo "smoke test (Windows): splash, main window \"$title\", Element Info: Kohlenstoff, clipboard," \
  "Verbindung auswählen, Datei > beenden, exit status 0"
