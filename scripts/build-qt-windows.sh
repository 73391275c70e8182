#!/usr/bin/env bash
# Cross-builds Qt 6 (Core, Gui, Widgets, Network for the local socket, Test
# and the Windows platform plugin) for 64-bit Windows from Debian's own qtbase source, with mingw-w64,
# and installs it into a cache directory. Does nothing when that install is
# already there. Prints the install directory on its last line.
#
#   build-qt-windows.sh                builds, or waits for a build already
#                                      running, then prints the directory
#   build-qt-windows.sh --background LOG
#                                      when the install is missing, starts the
#                                      build behind the caller at idle
#                                      priority, its output in LOG, and
#                                      returns at once
#
# Only one build runs at a time: a second caller waits on the work
# directory's lock, then finds the finished install, or builds what the
# first one left undone.
#
#   KORVEL_QT_WINDOWS   install directory (default ~/.cache/korvel/qt6-mingw-6.4.2-net)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
qt_version=6.4.2
prefix="${KORVEL_QT_WINDOWS:-$HOME/.cache/korvel/qt6-mingw-$qt_version-net}"
stamp="$prefix/.korvel-complete"

work="${KORVEL_QT_WORK:-$HOME/.cache/korvel/qt6-mingw-work}"

# --background LOG: a fresh machine's build (half an hour) then runs on the
# processor time that the caller's own work leaves idle. SCHED_IDLE (or
# else the lowest nice level) means it takes no time from anything else.
if [ "${1:-}" = --background ]; then
    log="${2:?usage: build-qt-windows.sh --background LOG}"
    [ -e "$stamp" ] && exit 0
    idle=(nice -n 19)
    chrt --idle 0 true 2>/dev/null && idle=(chrt --idle 0 nice -n 19)
    mkdir -p "$(dirname "$log")" "$work"
    log="$(cd "$(dirname "$log")" && pwd)/$(basename "$log")"
    echo "$log" >"$work/background-log"
    "${idle[@]}" "$0" </dev/null >"$log" 2>&1 &
    echo "Qt for Windows: building in the background at idle priority (log: $log)"
    exit 0
fi

mkdir -p "$work"
exec {lock_fd}>"$work/.lock"
if ! flock --nonblock "$lock_fd"; then
    echo "Qt for Windows: waiting for the build already running" \
        "(log: $(cat "$work/background-log" 2>/dev/null || echo none))" >&2
    flock "$lock_fd"
fi

if [ -e "$stamp" ]; then
    echo "Qt for Windows: using $prefix"
    echo "$prefix"
    exit 0
fi

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# apt-get source needs a deb-src entry for bookworm.
ensure_deb_src() {
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    echo "Adding a deb-src entry for bookworm"
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
        'Suites: bookworm' 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "${sudo[@]}" tee /etc/apt/sources.list.d/korvel-deb-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
}

fetch_source() {
    local found
    found="$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" 2>/dev/null | head -n 1)"
    if [ -n "$found" ]; then
        echo "$found"
        return 0
    fi
    ensure_deb_src >&2
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq --download-only qt6-base/bookworm >&2 \
        && dpkg-source -x --no-check qt6-base_*.dsc >&2)
    found="$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)"
    if [ -z "$found" ]; then
        echo "build-qt-windows.sh: no qt6-base $qt_version source in $work" >&2
        return 1
    fi
    echo "$found"
}

# OpenGL is switched off as an input and as both its features: "opengl"
# alone leaves "dynamicgl" on, and the Windows platform plugin then fails
# to compile. Direct 2D stays, for DirectWrite's font engine; only its
# platform plugin (Direct 2D 1.1) goes, with the image format plugins:
# korvel.exe deploys none of them.
configure_qt() {
    local source="$1" build="$2"
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-shared.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF \
        -DFEATURE_network=ON -DINPUT_ssl=no -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_testlib=ON \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        -DINPUT_openssl=no
}

started=$(date +%s)
source_dir="$(fetch_source)" || exit 1
build_dir="$work/build-net"
configure_qt "$source_dir" "$build_dir"
cmake --build "$build_dir" --parallel "${KORVEL_QT_JOBS:-$(nproc)}"
cmake --install "$build_dir"
touch "$stamp"
echo "Qt for Windows: built in $(( $(date +%s) - started )) s into $prefix"
echo "$prefix"
