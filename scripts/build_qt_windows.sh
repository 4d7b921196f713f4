#!/usr/bin/env bash
# Builds the static Qt for Windows that scripts/build_windows.sh uses, from
# Debian's own source of qt6-base, with Debian's MinGW-w64 cross compiler:
# the same Qt as qt6.4.2-mingw-w64-static.tar.xz for those who do not have
# that archive. About an hour on two cores.
#
#   scripts/build_qt_windows.sh [WORK_DIR]
#
# WORK_DIR (default ~/.cache/kemora/qt-windows-source) gets the source and
# the build; the result is WORK_DIR/qt6.4.2-mingw-w64-static.tar.xz, one
# folder qt6-mingw/ like the ready archive. Put it into ../shared/toolchains/
# or point KEMORA_TOOLCHAINS at its folder, and set KEMORA_QT_WINDOWS_SHA256
# to its checksum (the build is not bit for bit the same as the ready one).
#
# `apt-get source` needs a deb-src line for Debian's archive; the script adds
# one (in /etc/apt/sources.list.d/kemora-deb-src.list) when there is none.
set -euo pipefail
source "$(dirname "$0")/common.sh"

version=6.4.2+dfsg-10
work=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/kemora/qt-windows-source}
jobs=${KEMORA_JOBS:-$(nproc)}

kemora_install_packages "${KEMORA_WINDOWS_PACKAGES[@]}" qt6-base-dev-tools dpkg-dev xz-utils

if ! grep -rqs '^deb-src .*debian' /etc/apt/sources.list /etc/apt/sources.list.d/ \
  && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/; then
  [ "$(id -u)" -eq 0 ] || { echo "build_qt_windows: no deb-src entry; add one as root" >&2; exit 1; }
  echo "deb-src http://deb.debian.org/debian bookworm main" >/etc/apt/sources.list.d/kemora-deb-src.list
  apt-get update -qq
fi

mkdir -p "$work"
cd "$work"
source_dir=$work/qt6-base-${version%%+*}
if [ ! -d "$source_dir" ]; then
  apt-get source --download-only "qt6-base=$version"
  dpkg-source -x "qt6-base_${version}.dsc" "$source_dir"
fi

# Debian's source leaves out the Wintab headers of graphics tablets: the
# Windows platform plugin is built without tablet input.
(
  cd "$source_dir/src/plugins/platforms/windows"
  sed -i 's/QT_CONFIG(tabletevent)/0/' qwindowspointerhandler.h qwindowspointerhandler.cpp qwindowscontext.cpp
  sed -i 's/CONDITION QT_FEATURE_tabletevent/CONDITION FALSE AND QT_FEATURE_tabletevent/' \
    CMakeLists.txt ../direct2d/CMakeLists.txt
)

# The compiler file that the archive also carries in its root.
install_dir=$work/install/qt6-mingw
mkdir -p "$install_dir"
cat >"$install_dir/mingw-w64-x86_64.cmake" <<'CMAKE'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
CMAKE

rm -rf "$work/build"
mkdir -p "$work/build"
cd "$work/build"
"$source_dir/configure" -xplatform win32-g++ -qt-host-path /usr -static -release \
  -prefix "$install_dir" -nomake tests -nomake examples -no-opengl -no-dbus -no-icu \
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
  -- -DCMAKE_TOOLCHAIN_FILE="$install_dir/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$jobs"
cmake --install .

tar -C "$work/install" -cJf "$work/qt6.4.2-mingw-w64-static.tar.xz" qt6-mingw
echo "build_qt_windows: $work/qt6.4.2-mingw-w64-static.tar.xz"
sha256sum "$work/qt6.4.2-mingw-w64-static.tar.xz"
