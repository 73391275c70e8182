#!/usr/bin/env bash
# The whole program for Windows: builds Qt for Windows once (or reuses its
# cache), cross-builds korvel.exe and its tests against it, deploys the
# folder a Windows user runs (build/windows/korvel-windows), then runs the
# QtTest suites and an end-to-end test of korvel.exe under Wine on a private
# Xvfb, in a temporary Wine prefix removed afterwards; last it makes the
# portable zip and the installer (target korvel_windows_packages) and tests
# both under Wine (tests/e2e/test_windows_installer.sh, in a prefix of its
# own). Nothing here opens a network socket: a second start reaches the
# first korvel.exe over a named pipe. Exits non-zero when a step fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
source scripts/ensure_packages.sh
source scripts/lib/compiler_cache.sh
source scripts/lib/x_and_wine.sh
ensure_step windows
use_compiler_cache
leg_started=$(date +%s)
elapsed() { echo "$(( $(date +%s) - leg_started )) s"; }

echo "== windows program: Qt for Windows"
qt_prefix="$(scripts/build-qt-windows.sh | tail -n 1)"
echo "== windows program: Qt ready after $(elapsed)"

cmake --preset windows -DKORVEL_QT_WINDOWS="$qt_prefix" "${COMPILER_CACHE_ARGS[@]}" >/dev/null
cmake --build --preset windows
echo "== windows program: korvel.exe and tests built after $(elapsed)"
ls build/windows/korvel-windows build/windows/korvel-windows/platforms

quiet_wine
wine_root="$(mktemp -d)"
make_wine_prefix "$wine_root"
xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$wine_root"
}
trap cleanup EXIT

# The QtTest suites run on Qt's offscreen platform; Wine's X11 driver still
# wants a display, so it gets a private one.
start_xvfb 800x600 "$wine_root"
xvfb_pid=$XVFB_PID
export KORVEL_WINE_GRAPHICS=x11
scripts/wine_run.sh cmd /c exit 0 >/dev/null 2>&1 || true
echo "== windows program: Wine prefix ready after $(elapsed)"

status=0
ctest --preset windows || status=$?
if [ "$status" -eq 0 ]; then
    echo "== windows program tests (Wine): passed in $(elapsed)"
else
    echo "== windows program tests (Wine): FAILED after $(elapsed)"
fi

# The zip and the installer, each named after the project's version.
packages_status=0
if cmake --build --preset windows --target korvel_windows_packages; then
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
    zip_file="build/windows/korvel-$version-windows-x64.zip"
    setup_file="build/windows/korvel-$version-windows-x64-setup.exe"
    ls -l "$zip_file" "$setup_file"
    bash tests/e2e/test_windows_installer.sh "$setup_file" "$zip_file" build/windows/korvel-windows ||
        packages_status=$?
else
    packages_status=1
fi
if [ "$packages_status" -eq 0 ]; then
    echo "== windows zip and installer (Wine): passed in $(elapsed)"
else
    echo "== windows zip and installer (Wine): FAILED after $(elapsed)"
    status=1
fi
exit "$status"
