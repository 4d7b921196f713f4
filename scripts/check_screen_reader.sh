#!/usr/bin/env bash
# Starts the real program on its own virtual X display with the desktop's
# accessibility bus (AT-SPI, what Orca reads), drives it by keyboard alone and
# checks what a screen reader finds there: the splash as a window named
# Kemora; an element button by name, symbol and atomic number; the element
# window's values labelled by their captions; the electrochemical series as
# two tables with a cell for each half-reaction and potential. Not part of CI:
# it needs a D-Bus session and the AT-SPI bus launcher.
#
#   scripts/check_screen_reader.sh                       build/kemora
#   KEMORA_BINARY=build-x/kemora scripts/check_screen_reader.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
kemora_install_packages xdotool at-spi2-core dbus libglib2.0-bin

binary=${KEMORA_BINARY:-$KEMORA_ROOT/build/kemora}
[ -x "$binary" ] || kemora_build ci
[ -x "$binary" ] || { echo "screen reader check: no program at $binary" >&2; exit 1; }

if [ -z "${KEMORA_IN_SESSION:-}" ]; then
  exec env KEMORA_IN_SESSION=1 KEMORA_BINARY="$binary" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 1
A11Y_BUS=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")
export A11Y_BUS
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$work/kemora.log" 2>&1 &
pids+=($!)
sleep 2

# Reads the program's AT-SPI tree with gdbus. `tree` prints role and name of
# every object, one line each, indented by depth; `relations` the labelling
# relations; `tables` the tables with their size and their cells.
cat >"$work/atspi.py" <<'PY'
import os, re, subprocess, sys

BUS = os.environ["A11Y_BUS"]

def call(dest, path, iface, method, *args):
    cmd = ["gdbus", "call", "--address", BUS, "--dest", dest, "--object-path", path,
           "--method", f"{iface}.{method}", *[str(a) for a in args]]
    return subprocess.run(cmd, capture_output=True, text=True, timeout=10).stdout.strip()

def prop(dest, path, iface, name):
    return call(dest, path, "org.freedesktop.DBus.Properties", "Get", iface, name)

def refs(text):
    return re.findall(r"\('([^']*)', (?:objectpath )?'([^']*)'\)", text)

def name_of(ref):
    m = re.search(r"<'(.*)'>", prop(*ref, "org.a11y.atspi.Accessible", "Name"), re.S)
    return m.group(1) if m else ""

def role_of(ref):
    m = re.search(r"\('(.*)',\)", call(*ref, "org.a11y.atspi.Accessible", "GetRoleName"))
    return m.group(1) if m else "?"

def walk(ref, depth, out):
    role = role_of(ref)
    out.append((depth, role, name_of(ref), ref))
    if role in ("table", "list", "list box"):
        return
    for child in refs(call(*ref, "org.a11y.atspi.Accessible", "GetChildren")):
        walk(child, depth + 1, out)

apps = refs(call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                 "org.a11y.atspi.Accessible", "GetChildren"))
app = [a for a in apps if name_of(a) == "kemora"]
if not app:
    sys.exit("no application kemora on the accessibility bus")
nodes = []
walk(app[0], 0, nodes)
what = sys.argv[1]
if what == "tree":
    for depth, role, name, _ in nodes:
        print("  " * depth + f"{role}: {name}")
elif what == "relations":
    kinds = {"1": "labels", "2": "is labelled by"}
    for _, role, name, ref in nodes:
        for kind, targets in re.findall(r"\((?:uint32 )?(\d+), \[(.*?)\]\)",
                                        call(*ref, "org.a11y.atspi.Accessible", "GetRelationSet")):
            for target in refs(targets) if kind in kinds else []:
                print(f"{name} {kinds[kind]} {name_of(target)}")
elif what == "tables":
    for _, role, name, ref in nodes:
        if role != "table":
            continue
        rows = re.search(r"(\d+)", prop(*ref, "org.a11y.atspi.Table", "NRows")).group(1)
        cols = re.search(r"(\d+)", prop(*ref, "org.a11y.atspi.Table", "NColumns")).group(1)
        print(f"table {name}: {rows} x {cols}")
        for row in range(int(rows)):
            cells = [name_of(refs(call(*ref, "org.a11y.atspi.Table", "GetAccessibleAt", row, col))[0])
                     for col in range(int(cols))]
            print("  " + " | ".join(cells))
PY
atspi() { python3 "$work/atspi.py" "$@"; }

failures=0
expect() { # expect WHAT PATTERN: a line of `atspi WHAT` matches PATTERN
  local seen
  seen=$(atspi "$1")
  if grep -qE -- "$2" <<<"$seen"; then
    echo "ok: $1 has \"$2\""
  else
    echo "FAILED: $1 lacks \"$2\"" >&2
    failures=$((failures + 1))
  fi
}

expect tree '^  frame: Kemora$'
xdotool key space
sleep 1
expect tree 'frame: Kemora 1\.1$'
expect tree 'push button: Eisen, Symbol Fe, Ordnungszahl 26$'
expect tree 'push button: Fermium, Symbol Fm, Ordnungszahl 100, alle Isotope radioaktiv$'
# Typing an atomic number finds the element, Enter opens it.
xdotool type --delay 50 26
xdotool key Return
sleep 1
expect tree 'dialog: Element Info: Eisen$'
expect relations '^Ordnungszahl: labels 26$'
expect relations '^1538 °C is labelled by Schmelztemp\.:$'
xdotool key Escape
sleep 0.5
if grep -q 'dialog: Element Info' <<<"$(atspi tree)"; then
  echo "FAILED: Escape left the element window open" >&2
  failures=$((failures + 1))
fi
# F10, "Tafeln", its second command: the electrochemical series.
xdotool key F10
sleep 0.3
xdotool key Right Down Down Return
sleep 1
expect tables '^table Spannungsreihe, Reihen 1 bis 18: 18 x 2$'
expect tables '^table Spannungsreihe, Reihen 19 bis 37: 19 x 2$'
expect tables '^  Li⁺ \+ e⁻ ⇌ Li\(s\) \| -3,04$'
expect tables '^  F₂\(g\) \+ 2e⁻ ⇌ 2F⁻ \| 2,87$'
xdotool key Escape

if [ "$failures" -ne 0 ]; then
  echo "screen reader check: $failures checks failed" >&2
  exit 1
fi
echo "screen reader check: all passed"
