# Shared by run.sh and test.sh: install what is missing, configure, build.
# Safe to run again: only missing packages are installed, builds are incremental.

KEMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the program needs to build, run and be tested.
KEMORA_PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth
  desktop-file-utils appstream
  dpkg-dev file
  libhunspell-dev hunspell-de-de
)

# What the Windows build adds (scripts/build_windows.sh, scripts/test_windows.sh):
# the MinGW-w64 cross compiler, Wine to run the results on Xvfb, and xdotool
# and ImageMagick for the smoke test and its screenshots.
KEMORA_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 fonts-wine
  xdotool xclip imagemagick
)

kemora_install_packages() {
  local missing=() pkg
  for pkg in "${KEMORA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Kemora: missing packages. Please run as root:" >&2
    echo "  apt-get update && DEBIAN_FRONTEND=noninteractive $cmd" >&2
    return 1
  fi
  echo "Kemora: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $cmd
}

# kemora_configure PRESET [BUILD_DIR]
# Configures with a preset of CMakePresets.json (dev, ci, sanitize, fuzz,
# bench), in the preset's folder or BUILD_DIR. With KEMORA_FRESH=1 (as CI
# sets it) the folder is configured afresh, its CMake cache dropped, so that
# nothing an earlier run chose carries over.
kemora_configure() {
  local preset=$1 dir=${2:-}
  local configure=(--preset "$preset")
  if [ "${KEMORA_FRESH:-0}" = 1 ]; then
    configure+=(--fresh)
  fi
  if [ -n "$dir" ]; then
    configure+=(-B "$dir")
  fi
  (cd "$KEMORA_ROOT" && cmake "${configure[@]}" >/dev/null)
}

# kemora_build PRESET [BUILD_DIR]
# Configures as kemora_configure does and builds incrementally.
kemora_build() {
  local preset=$1 dir=${2:-}
  kemora_configure "$preset" "$dir"
  if [ -n "$dir" ]; then
    cmake --build "$dir" --parallel "$(nproc)"
  else
    (cd "$KEMORA_ROOT" && cmake --build --preset "$preset" --parallel "$(nproc)")
  fi
}

# For the smoke tests, which set $app (the program's process) and $limit
# (seconds a step may take) and define fail MESSAGE.
# kemora_running: the program still runs (an ended child stays a zombie until
# it is waited for).
kemora_running() {
  kill -0 "$app" 2>/dev/null && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$app/stat" 2>/dev/null
}

# kemora_wait_until STEP COMMAND...: runs COMMAND until it succeeds; fails
# naming STEP when the program has ended without it or the time is up.
kemora_wait_until() {
  local step=$1 deadline=$((SECONDS + limit)) alive
  shift
  while :; do
    # Looked at before COMMAND, so that a program that ends because of the
    # step still counts as having done it.
    alive=no
    kemora_running && alive=yes
    "$@" && return 0
    [ "$alive" = yes ] || fail "the program ended before this step: $step"
    [ "$SECONDS" -lt "$deadline" ] || fail "not within ${limit}s: $step"
    sleep 0.1
  done
}
