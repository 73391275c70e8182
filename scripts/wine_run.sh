#!/usr/bin/env bash
# wine_run.sh PROGRAM.exe [ARGS...]: runs a 64-bit Windows program under Wine
# and exits with its exit code. CTest uses it as the cross-compiling emulator.
#
# The Wine prefix is $WINEPREFIX when set (scripts/windows_app_tests.sh makes a
# temporary one for a whole run, with $TMPDIR beside it); otherwise a
# throw-away prefix for this one program, so that a test never touches
# ~/.wine. Each prefix gets Wine's null graphics driver: windows then exist
# and stack as usual, with no X server needed and nothing shown on the
# user's screen. KORVEL_WINE_GRAPHICS=x11 keeps Wine's X11 driver instead,
# for programs that are to be seen on $DISPLAY.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_and_wine.sh"

find_wine() {
    local candidate
    for candidate in wine /usr/lib/wine/wine64 wine64; do
        if command -v "$candidate" >/dev/null 2>&1; then
            echo "$candidate"
            return 0
        fi
    done
    echo "wine_run.sh: no Wine found (install wine and wine64)" >&2
    return 1
}

# A fresh prefix is created by the first program run in it; Wine's set-up
# chatter (about the missing 32-bit half, among others) goes nowhere. The
# session that made the prefix started its desktop with the default driver,
# so it is ended: the next program starts one with the null driver.
prepare_prefix() {
    local graphics="${KORVEL_WINE_GRAPHICS:-null}"
    local marker="$WINEPREFIX/.korvel-graphics-$graphics"
    [ -e "$marker" ] && return 0
    "$WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f >/dev/null 2>&1
    wineserver -k >/dev/null 2>&1 || true
    touch "$marker"
}

export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko prompts unless the caller says otherwise, and never the
# menu builder, which would write the host's desktop menus for any shortcut
# a program makes.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES-mscoree,mshtml=}"
case "$WINEDLLOVERRIDES" in
    *winemenubuilder.exe=d*) ;;
    *) WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d" ;;
esac
WINE="$(find_wine)"
if [ -z "${WINEPREFIX:-}" ]; then
    # The wineserver keeps its socket under $TMPDIR: both go in one
    # directory, removed when the program ends.
    wine_root="$(mktemp -d)"
    make_wine_prefix "$wine_root"
    trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$wine_root"' EXIT
fi
# Wine keeps the Unix QT_* variables from Windows programs (they would
# confuse a Windows Qt), but passes WINEQT_* on as QT_*: the caller's Qt
# settings, such as the platform a test runs on, go that way.
forward_qt_variables() {
    local name
    for name in $(compgen -e | grep '^QT_' || true); do
        export "WINE$name=${!name}"
    done
}

prepare_prefix
forward_qt_variables
"$WINE" "$@"
