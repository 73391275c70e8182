#!/usr/bin/env bash
# What each step of ./run.sh, ./test.sh and the scripts under scripts/
# installs, and the commands it then calls. Source it, then:
#
#   ensure_step STEP...     installs the steps' missing packages, then checks
#                           that every command they call is there; a missing
#                           one stops it with one line naming the command and
#                           its package
#   install_steps STEP...   only the installing, in one apt-get run
#   ensure_packages PKG...  installs whichever of the packages are missing
#
# A step is made of groups: STEP_GROUPS names them, and each group GROUP has
# GROUP_PACKAGES, the Debian packages it installs (one a line: adding one is
# a one-line edit), and GROUP_COMMANDS, the commands its scripts call, as
# COMMAND:PACKAGE. Commands that every Debian system has (coreutils, grep,
# sed, mawk, diffutils, util-linux, dpkg, apt, bash, dash) are not listed.
# The two lists are kept apart on purpose: a package missing from a list is
# then caught by the command check on a fresh machine.

# ensure_packages PKG...: installs with apt-get whichever of the Debian
# packages are not installed yet, through sudo when not root.
ensure_packages() {
    local -A installed=()
    local name status missing=() pkg
    while read -r name status; do
        [ "$status" = "install ok installed" ] && installed[$name]=1
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
    for pkg in "$@"; do
        [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "installing needs root or sudo" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build: what building and starting the panel needs (./run.sh).
BUILD_PACKAGES=(
    cmake
    make
    g++
    pkg-config
    qt6-base-dev
    qt6-tools-dev
    qt6-l10n-tools
    nlohmann-json3-dev
    libgl-dev
    libxcb1-dev
    libqt6gui6
    libqt6widgets6
    libqt6network6
    libqt6dbus6
    qt6-qpa-plugins
    fonts-dejavu-core
)
BUILD_COMMANDS=(cmake:cmake make:make g++:g++ pkg-config:pkg-config)

# compiler_cache: ccache, which the steps that compile build through
# (scripts/lib/compiler_cache.sh).
COMPILER_CACHE_PACKAGES=(
    ccache
)
COMPILER_CACHE_COMMANDS=(ccache:ccache)

# test: an X server and the tools that drive and read it (xrandr splits it
# into monitors), a small window manager and a tool that asks it to show
# the desktop, for the suite's GUI and end-to-end tests (tests/e2e); a D-Bus
# session bus with the accessibility bus and pyatspi, which read the panel
# as a screen reader does, and GLib's Python binding, which stands in for
# the desktop's notification service on that bus; sway, GNOME's mutter and
# KDE's kwin, with XWayland, for Wayland sessions; ip and ping, which make network
# namespaces and send traffic between them; ImageMagick, which counts the
# pixels of a colour in a window's picture; a font with Chinese and
# Japanese glyphs and Qt's own translations, for the tests of the
# translated texts (tests/ui/test_text_fit.cpp, test_language.cpp).
TEST_PACKAGES=(
    xvfb
    xauth
    xdotool
    x11-utils
    x11-apps
    x11-xserver-utils
    openbox
    wmctrl
    dbus-daemon
    at-spi2-core
    libglib2.0-bin
    python3-pyatspi
    python3-gi
    gir1.2-glib-2.0
    sway
    mutter
    kwin-wayland
    xwayland
    iproute2
    iputils-ping
    imagemagick
    fonts-droid-fallback
    qt6-translations-l10n
)
TEST_COMMANDS=(ctest:cmake Xvfb:xvfb xvfb-run:xvfb xauth:xauth xdotool:xdotool
    xwininfo:x11-utils xprop:x11-utils xmessage:x11-utils xwd:x11-apps
    xrandr:x11-xserver-utils openbox:openbox wmctrl:wmctrl
    dbus-daemon:dbus-daemon gdbus:libglib2.0-bin python3:python3 sway:sway swaymsg:sway
    Xwayland:xwayland mutter:mutter dbus-run-session:dbus-daemon
    kwin_wayland:kwin-wayland xhost:x11-xserver-utils ip:iproute2 ping:iputils-ping
    convert:imagemagick)

# fuzz: the libFuzzer targets, built with clang and its sanitizer runtimes
# (scripts/fuzz.sh).
RELIABILITY_PACKAGES=(
    clang
    clang-14
    libclang-rt-14-dev
)
RELIABILITY_COMMANDS=(clang++:clang)

# package: the Debian package made with CPack (dpkg-buildflags gives the
# flags Debian builds with, dpkg-shlibdeps and file scan the binary for its
# libraries), the desktop-entry and AppStream checkers, gio, which runs the
# entry (GLib's Python binding runs its Settings action), an X server to start the packaged binary on, lintian and
# hardening-check (devscripts), and Qt's own translations, which the
# package recommends (scripts/package_test.sh); the screenshots'
# font and ImageMagick, which compares them with fresh renderings
# (scripts/check_screenshots.sh).
PACKAGE_TEST_PACKAGES=(
    dpkg-dev
    file
    desktop-file-utils
    appstream
    libglib2.0-bin
    python3-gi
    gir1.2-glib-2.0
    procps
    xvfb
    xdotool
    x11-utils
    lintian
    devscripts
    fonts-dejavu-core
    imagemagick
    qt6-translations-l10n
)
PACKAGE_TEST_COMMANDS=(cpack:cmake dpkg-buildflags:dpkg-dev dpkg-shlibdeps:dpkg-dev file:file
    desktop-file-validate:desktop-file-utils appstreamcli:appstream gio:libglib2.0-bin
    pgrep:procps Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils lintian:lintian
    hardening-check:devscripts compare:imagemagick identify:imagemagick)

# screenshots: the font packages the screenshots are rendered with, the
# second for the Japanese dialog (scripts/screenshots.sh).
SCREENSHOT_PACKAGES=(
    fonts-dejavu-core
    fonts-droid-fallback
)
SCREENSHOT_COMMANDS=()

# windows: mingw-w64 and Wine, Debian's source tools and Ninja for building
# Qt for Windows, an X server for the program's end-to-end test, and what
# makes and reads the zip and the installer: NSIS, the icon made from the
# SVG, resources and shortcuts read back, Qt's own translations, whose
# qtbase_*.qm files ship beside korvel.exe, and the locale sources from
# which the installer's test builds the locales whose display language
# Wine then shows (scripts/build-qt-windows.sh,
# scripts/windows_app_tests.sh, tests/e2e/test_windows_installer.sh).
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    wine
    wine64
    dpkg-dev
    ninja-build
    xz-utils
    xvfb
    xdotool
    x11-utils
    nsis
    icoutils
    librsvg2-bin
    zip
    unzip
    liblnk-utils
    imagemagick
    qt6-translations-l10n
    locales
)
WINDOWS_COMMANDS=(x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix wine:wine
    makensis:nsis icotool:icoutils wrestool:icoutils rsvg-convert:librsvg2-bin zip:zip unzip:unzip
    lnkinfo:liblnk-utils
    wineserver:wine ninja:ninja-build dpkg-source:dpkg-dev xz:xz-utils ctest:cmake
    Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils import:imagemagick compare:imagemagick
    identify:imagemagick)

# debian13: debootstrap, which makes the minimal Debian 13 root that the
# linux step runs in again (scripts/debian13_tests.sh); the root installs
# the linux step's packages itself, by these same lists. unshare, chroot,
# setsid and flock come with every Debian system.
DEBIAN_ROOT_PACKAGES=(
    debootstrap
)
DEBIAN_ROOT_COMMANDS=(debootstrap:debootstrap)

# format: clang-format over the files git knows (scripts/check_format.sh).
FORMAT_PACKAGES=(
    clang-format-14
    git
)
FORMAT_COMMANDS=(clang-format-14:clang-format-14 git:git)

# tidy: clang-tidy over src/ (scripts/clang_tidy.sh).
TIDY_PACKAGES=(
    clang-tidy-14
)
TIDY_COMMANDS=(clang-tidy-14:clang-tidy-14)

# bench: Google Benchmark, an X server with its tools, and conky to compare
# the panel with (scripts/measure.sh).
BENCH_PACKAGES=(
    libbenchmark-dev
    xvfb
    xdotool
    conky-std
)
BENCH_COMMANDS=(Xvfb:xvfb xdotool:xdotool conky:conky-std)

# tick_cost: callgrind, which counts the instructions of a tick
# (scripts/tick_cost.sh).
TICK_COST_PACKAGES=(
    valgrind
)
TICK_COST_COMMANDS=(valgrind:valgrind)

# long_run: an X server, and xrestop for the X resources a client holds
# (scripts/long_run.sh).
LONG_RUN_PACKAGES=(
    xvfb
    xrestop
)
LONG_RUN_COMMANDS=(Xvfb:xvfb xrestop:xrestop)

# The groups each step is made of.
declare -A STEP_GROUPS=(
    [build]="BUILD"
    [linux]="BUILD COMPILER_CACHE TEST"
    [sanitizers]="BUILD COMPILER_CACHE TEST"
    [fuzz]="BUILD COMPILER_CACHE RELIABILITY"
    [format]="FORMAT"
    [package]="BUILD COMPILER_CACHE PACKAGE_TEST"
    [debian13]="DEBIAN_ROOT"
    [windows]="BUILD COMPILER_CACHE WINDOWS"
    [screenshots]="BUILD SCREENSHOT"
    [tidy]="BUILD TIDY"
    [bench]="BUILD BENCH"
    [tick_cost]="BUILD BENCH TICK_COST"
    [long_run]="BUILD BENCH LONG_RUN"
)

# step_groups STEP: the step's groups, one a line; fails on an unknown step.
step_groups() {
    if [ -z "${STEP_GROUPS[$1]+set}" ]; then
        echo "ensure_packages.sh: unknown step '$1'" >&2
        return 1
    fi
    printf '%s\n' ${STEP_GROUPS[$1]}
}

# step_packages STEP...: the packages of the steps, each once.
step_packages() {
    local step group
    for step in "$@"; do
        for group in $(step_groups "$step"); do
            local -n list="${group}_PACKAGES"
            printf '%s\n' "${list[@]}"
            unset -n list
        done
    done | sort -u
}

install_steps() {
    local step packages
    for step in "$@"; do
        step_groups "$step" >/dev/null || return 1
    done
    packages="$(step_packages "$@")"
    # shellcheck disable=SC2086
    ensure_packages $packages
}

# check_step_commands STEP: the first command of the step that is not on
# PATH, named with its package, fails it.
check_step_commands() {
    local step="$1" group pair
    for group in $(step_groups "$step"); do
        local -n commands="${group}_COMMANDS"
        for pair in "${commands[@]}"; do
            if ! command -v "${pair%%:*}" >/dev/null 2>&1; then
                echo "$step: command '${pair%%:*}' not found (Debian package: ${pair#*:})" >&2
                return 1
            fi
        done
        unset -n commands
    done
}

ensure_step() {
    local step
    install_steps "$@" || return 1
    for step in "$@"; do
        check_step_commands "$step" || return 1
    done
}
