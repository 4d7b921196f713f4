# Sourced by the scripts that run the Windows build under Wine
# (test_windows.sh, smoke_windows.sh, bench/wine_bench.sh).
#
# kemora_wine_prefix DIR: uses (and makes, the first time) a Wine prefix of
# the project's own in DIR, so that nothing of a user's ~/.wine decides a
# run. Wine has no Arial and no Times New Roman; as Windows' own are not free,
# the prefix takes the Liberation fonts of the same metrics in their place
# (as the Linux build does), and Wine's own MS Sans Serif.
kemora_wine_prefix() {
  export WINEPREFIX=$1
  export WINEDEBUG=${WINEDEBUG:--all}
  # No installer for Wine's .NET and HTML engines: the program needs neither.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  if [ ! -f "$WINEPREFIX/.kemora-ready" ]; then
    rm -rf "$WINEPREFIX"
    echo "Wine: preparing the prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    local font
    for font in "Arial:Liberation Sans" "Times New Roman:Liberation Serif" "Courier New:Liberation Mono"; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%:*}" /t REG_SZ /d "${font#*:}" /f \
        >/dev/null 2>&1
    done
    wineserver --wait
    touch "$WINEPREFIX/.kemora-ready"
  fi
}

# kemora_xvfb WORKDIR: starts Xvfb on a free display for the rest of the
# calling script (stopped by kemora_xvfb_stop) and exports DISPLAY.
kemora_xvfb() {
  local fifo=$1/displayfd display=""
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$1/xvfb.log" 2>&1 &
  KEMORA_XVFB_PID=$!
  read -r -t 30 display <"$fifo" || true
  if [ -z "$display" ]; then
    cat "$1/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

kemora_xvfb_stop() {
  if [ -n "${KEMORA_XVFB_PID:-}" ]; then
    kill "$KEMORA_XVFB_PID" 2>/dev/null || true
    wait "$KEMORA_XVFB_PID" 2>/dev/null || true
    KEMORA_XVFB_PID=""
  fi
}
