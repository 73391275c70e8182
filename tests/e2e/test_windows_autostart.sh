#!/usr/bin/env bash
# "Start Korvel when I sign in" in korvel.exe under Wine: ticked by keyboard
# in the dialog, the Startup folder holds the shortcut "Korvel.lnk", read
# back with lnkinfo: this korvel.exe, started in the panel's folder; unticked,
# it is gone. The settings file is never touched.
# Usage: test_windows_autostart.sh path/to/korvel-windows/korvel.exe
source "$(dirname "$0")/lib.sh"
WINE_RUN="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine_run.sh"

e2e_start_x 800x600
unset QT_QPA_PLATFORM
export KORVEL_WINE_GRAPHICS=x11
[ -n "${WINEPREFIX:-}" ] || make_wine_prefix "$E2E_DIR"
wineserver -k >/dev/null 2>&1 || true

dir="$E2E_DIR/folder"; mkdir -p "$dir"
printf '{"show_cpu": true}' >"$dir/$SETTINGS_FILE"
cp "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"
(cd "$dir" && exec "$WINE_RUN" "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
KORVEL_PID=$!
E2E_PIDS+=("$KORVEL_PID")
check "korvel.exe shows its window" e2e_korvel_window 300 --class '^korvel'

has_dialog() { [ -n "$(settings_window)" ]; }
no_dialog() { [ -z "$(settings_window)" ]; }
shortcut() { find "$WINEPREFIX/drive_c/users" -ipath '*/startup/korvel.lnk' 2>/dev/null | head -n 1; }
has_shortcut() { [ -n "$(shortcut)" ]; }
no_shortcut() { [ -z "$(shortcut)" ]; }

# The gear opens the menu below it, with "Settings" first: a click on each.
has_menu() { xdotool search --onlyvisible --class '^korvel' | grep -vqx "$KORVEL_WID"; }
read -r x y width height < <(e2e_settled_geometry "$KORVEL_WID" "199 40 402 60")
xdotool mousemove $((x + width / 2)) $((y + height / 2))
sleep 1
xdotool mousemove $((x + width - 42)) $((y + height / 2))
sleep 1
# Without a window manager Wine's first click may go to activating the
# panel's window: the gear is clicked until the menu shows.
open_menu() {
    local attempt
    for attempt in 1 2 3; do
        xdotool click 1
        wait_for has_menu && return 0
    done
    return 1
}
check "the gear opens the menu" open_menu
xdotool mousemove_relative 18 36
sleep 0.3
xdotool click 1
check "Settings opens the settings dialog" wait_for has_dialog
xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
sleep 0.5
# From the tab bar to the Design tab, past the level, the glass, the lock,
# click-through, full-screen hiding and the details switch.
xdotool key Right Tab Tab Tab Tab Tab Tab Tab space
check "ticked: the Startup folder holds Korvel.lnk" wait_for has_shortcut
link="$(shortcut)"
if [ -n "$link" ]; then
    lnkinfo "$link" >"$E2E_DIR/lnkinfo" 2>&1 || true
    check "its target is this korvel.exe" grep -qiE 'Local path[^:]*: .*\\korvel\.exe$' \
        "$E2E_DIR/lnkinfo"
    windows_dir="$(printf 'Z:%s' "$dir" | tr '/' '\\')"
    working_dir() { sed -n 's/^[[:space:]]*Working directory[[:space:]]*: //p' "$E2E_DIR/lnkinfo"; }
    check "it starts in the panel's folder ($(working_dir))" test "$(working_dir)" = "$windows_dir"
fi
xdotool key space
check "unticked: the shortcut is gone" wait_for no_shortcut
xdotool key Escape
check "Escape closes the dialog" wait_for no_dialog
check "the settings file was never touched" cmp -s "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"
kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
e2e_finish
