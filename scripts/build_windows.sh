#!/usr/bin/env bash
# Cross-builds Kemora for 64-bit Windows: one static kemora.exe with its icon
# and version information, the zip for users (kemora.exe, LIESMICH.txt,
# LICENSE.txt) and, unless KEMORA_WINDOWS_TESTS=OFF, the QtTest suite as
# .exe files for scripts/test_windows.sh.
#
# Needs the static Qt for Windows, qt6.4.2-mingw-w64-static.tar.xz, in
# ../shared/toolchains/ beside the repository (or in KEMORA_TOOLCHAINS);
# scripts/build_qt_windows.sh makes the same from Debian's source. The archive
# is checked against its SHA-256 and unpacked once into a cache folder
# (KEMORA_CACHE, by default ~/.cache/kemora). The pictures are rendered to PNG
# by a tool of a small Linux build in build-win-host/, since Qt SVG is not
# part of the Windows Qt.
#
#   scripts/build_windows.sh        build-win/kemora.exe, build-win/kemora-<version>-windows.zip
set -euo pipefail
source "$(dirname "$0")/common.sh"

QT_WINDOWS_ARCHIVE=qt6.4.2-mingw-w64-static.tar.xz
# The ready archive's checksum; one built by scripts/build_qt_windows.sh has
# its own, given in KEMORA_QT_WINDOWS_SHA256.
QT_WINDOWS_SHA256=${KEMORA_QT_WINDOWS_SHA256:-849784fb27a015b72cfd2b5ae866b72d6ee9d76cabc43ac84c89871b35911e02}
toolchains=${KEMORA_TOOLCHAINS:-$KEMORA_ROOT/../shared/toolchains}
archive=$toolchains/$QT_WINDOWS_ARCHIVE
cache=${KEMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kemora}
qt=$cache/${QT_WINDOWS_ARCHIVE%.tar.xz}/qt6-mingw
host=$KEMORA_ROOT/build-win-host
build=$KEMORA_ROOT/build-win
jobs=${KEMORA_JOBS:-$(nproc)}

kemora_install_packages "${KEMORA_WINDOWS_PACKAGES[@]}"

# The Qt for Windows: unpacked again only when the archive is another.
if [ "$(cat "$qt/.sha256" 2>/dev/null)" != "$QT_WINDOWS_SHA256" ]; then
  if [ ! -f "$archive" ]; then
    echo "build_windows: no $QT_WINDOWS_ARCHIVE in $toolchains (see scripts/build_qt_windows.sh)" >&2
    exit 1
  fi
  echo "build_windows: checking and unpacking $archive"
  echo "$QT_WINDOWS_SHA256  $archive" | sha256sum --check --quiet - \
    || { echo "build_windows: $archive is not the expected archive (SHA-256 differs)" >&2; exit 1; }
  rm -rf "${qt%/qt6-mingw}"
  mkdir -p "${qt%/qt6-mingw}"
  tar -xJf "$archive" -C "${qt%/qt6-mingw}"
  echo "$QT_WINDOWS_SHA256" >"$qt/.sha256"
fi

fresh=()
[ "${KEMORA_FRESH:-0}" = 1 ] && fresh=(--fresh)

# The picture renderer, a Linux program with Qt SVG (preset windows-host).
(cd "$KEMORA_ROOT" && cmake "${fresh[@]}" --preset windows-host >/dev/null)
cmake --build "$host" --parallel "$jobs" --target kemora_picture_render

# The Windows build (preset windows): warnings as errors like CI's Linux
# build, optimised as the Linux build is (-O2; GCC 12 warns falsely at Qt's
# -O3); the benchmarks measure with Linux' clocks and /proc, so
# bench/wine_bench.sh measures kemora.exe from outside instead.
(cd "$KEMORA_ROOT" && KEMORA_QT_WINDOWS=$qt cmake "${fresh[@]}" --preset windows \
  -DKEMORA_BUILD_TESTS="${KEMORA_WINDOWS_TESTS:-ON}" >/dev/null)
cmake --build "$build" --parallel "$jobs"
echo "build_windows: $build/kemora.exe and $(ls "$build"/kemora-*-windows.zip)"
