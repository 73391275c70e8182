#!/usr/bin/env bash
# The cross-built korvel.exe under Wine on an X server of its own: it starts
# in an empty folder, shows its panel where a first start puts it, writes
# nothing at start-up, and a click on the panel leaves a settings file with
# Windows line ends holding the stored position.
# Usage: test_windows_exe.sh path/to/korvel-windows/korvel.exe
source "$(dirname "$0")/lib.sh"
WINE_RUN="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine_run.sh"
SETTINGS=korvel_v12_config.json

e2e_start_x 800x600
# That names the Linux platform plugin, and wine_run.sh passes Qt's
# variables on: Qt for Windows must pick its own.
unset QT_QPA_PLATFORM
export KORVEL_WINE_GRAPHICS=x11
# Wine's desktop process belongs to the display it was started on.
wineserver -k >/dev/null 2>&1 || true

# start_exe DIR: korvel.exe with DIR as working directory; sets KORVEL_PID
# and KORVEL_WID. Wine names the window's class after the executable.
start_exe() {
    (cd "$1" && exec "$WINE_RUN" "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    e2e_korvel_window 300 --class '^korvel'
}

dir="$E2E_DIR/folder"; mkdir -p "$dir"
started=$(date +%s%N)
check "korvel.exe shows its window" start_exe "$dir"
echo "window after $(( ($(date +%s%N) - started) / 1000000 )) ms"
geometry=$(e2e_settled_geometry "$KORVEL_WID" "199 40 402 60")
echo "window: $geometry"
check "the panel is 402x60 at 199 40" test "$geometry" = "199 40 402 60"
sleep 1
check "nothing but the panel's lock is written at start-up" \
    test -z "$(ls -A "$dir" | grep -vxF "$SETTINGS.lock")"

xdotool mousemove 220 70
sleep 0.3
xdotool click 1
check "a click stores the position" e2e_wait_for_file "$dir/$SETTINGS"
sleep 0.5
expected_settings 199 40 | sed 's/$/\r/' | head -c -1 >"$E2E_DIR/expected.json"
check "the file holds the defaults and the position, with CRLF line ends" \
    cmp "$E2E_DIR/expected.json" "$dir/$SETTINGS"

kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
e2e_finish
