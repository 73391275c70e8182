#!/usr/bin/env bash
# ensure_packages PKG...: installs with apt-get whichever of the Debian
# packages are not installed yet, through sudo when not root.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and running the panel needs.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev nlohmann-json3-dev libgl-dev
    libxcb1-dev libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-dejavu-core)
# What the whole test suite needs besides: an X server and tools to drive it,
# a small window manager, and the Windows cross-build run under Wine.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils x11-apps openbox
    g++-mingw-w64-x86-64-posix wine wine64 libbenchmark-dev)
# The reliability checks: libFuzzer targets built with clang and its
# sanitizer runtimes (scripts/fuzz.sh).
RELIABILITY_PACKAGES=(clang clang-14 libclang-rt-14-dev)
# What scripts/package_test.sh needs besides the build packages: the
# package's dependency scan, the desktop-entry checker, gio, which runs the
# entry, an X server to start the packaged binary on, and lintian.
PACKAGE_TEST_PACKAGES=(dpkg-dev desktop-file-utils libglib2.0-bin xvfb xdotool x11-utils lintian)
# What scripts/screenshots.sh needs besides the build packages: an X server
# with a compositor and a backdrop, a window manager and a window for the
# top-level shot, and the capture.
SCREENSHOT_PACKAGES=(xvfb xdotool x11-utils x11-apps openbox imagemagick xcompmgr hsetroot)
# What scripts/build-qt-windows.sh and scripts/windows_app_tests.sh need
# besides the test packages: Debian's source tools and Ninja for building Qt
# for Windows.
WINDOWS_PACKAGES=(dpkg-dev ninja-build xz-utils)
# What scripts/check_format.sh and scripts/clang_tidy.sh need.
FORMAT_PACKAGES=(clang-format-14 clang-tidy-14)
