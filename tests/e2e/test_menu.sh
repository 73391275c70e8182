#!/usr/bin/env bash
# The panel menu on the real binary: a right click opens it, "Settings" opens
# the settings dialog, Escape closes that without writing, and "Exit" ends
# the process with 0 and leaves the settings file as it was.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

CONFIG=$SETTINGS_FILE

# Visible windows of the panel's process other than the panel itself.
other_windows() {
    xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -vx "$KORVEL_WID" || true
}

popup_windows() { other_windows | grep -vx "$(settings_window)" || true; }
has_popup() { [ -n "$(popup_windows)" ]; }
no_popup() { [ -z "$(popup_windows)" ]; }
has_settings_window() { [ -n "$(settings_window)" ]; }
no_settings_window() { [ -z "$(settings_window)" ]; }
process_ended() { ! kill -0 "$KORVEL_PID" 2>/dev/null; }

# file_state DIR: the settings file's bytes, or a marker when there is none.
file_state() {
    if [ -e "$1/$CONFIG" ]; then od -An -c "$1/$CONFIG"; else echo "no file"; fi
}

run_menu_session() { # run_menu_session NAME DIR
    local name="$1" dir="$2" before
    before="$(file_state "$dir")"
    check "$name: panel window appears" e2e_start_korvel "$dir"

    right_click_panel
    check "$name: right click opens the menu" wait_for has_popup
    xdotool key Down Return
    check "$name: Settings opens the settings dialog" wait_for has_settings_window
    check "$name: the menu closed" no_popup

    local dialog
    dialog="$(settings_window)"
    if [ -n "$dialog" ]; then
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        xdotool key Escape
    fi
    check "$name: Escape closes the dialog" wait_for no_settings_window
    check "$name: nothing written by opening the dialog" test "$(file_state "$dir")" = "$before"

    right_click_panel
    check "$name: right click opens the menu again" wait_for has_popup
    xdotool key Down Down Return
    check "$name: Exit ends the process" wait_for process_ended
    local status=0
    wait "$KORVEL_PID" 2>/dev/null || status=$?
    check "$name: exit code is 0 (got $status)" test "$status" -eq 0
    check "$name: settings file left as it was" test "$(file_state "$dir")" = "$before"
}

fresh="$E2E_DIR/fresh"; mkdir -p "$fresh"
run_menu_session "no file" "$fresh"

edited="$E2E_DIR/edited"; mkdir -p "$edited"
printf '{\n  "ui_scale": 110,\n  "show_net": true,\n  "extra": [1, "x"]\n}\n' >"$edited/$CONFIG"
run_menu_session "hand-written file" "$edited"

# A change in the dialog shows at once and rewrites only its own entry: a
# file in the panel's own form, with another program's key after the
# twenty, keeps every other byte.
changed="$E2E_DIR/changed"; mkdir -p "$changed"
form="$(expected_settings -1 -1)"
with_theirs="${form%$'\n}'},"$'\n''    "their_key": "theirs"'$'\n}'
printf '%s' "$with_theirs" >"$changed/$CONFIG"
check "changed: panel window appears" e2e_start_korvel "$changed"
right_click_panel
check "changed: right click opens the menu" wait_for has_popup
xdotool key Down Return
check "changed: Settings opens the settings dialog" wait_for has_settings_window
xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
xdotool key Tab space # "CPU Monitor" off
cpu_off="${with_theirs/\"show_cpu\": true/\"show_cpu\": false}"
file_is_cpu_off() { [ "$(cat "$changed/$CONFIG")" = "$cpu_off" ]; }
check "changed: only show_cpu is rewritten, their key stays last" wait_for file_is_cpu_off
read -r _ _ width height < <(e2e_settled_geometry "$KORVEL_WID" "* * 291 60")
check "changed: the panel shrinks to RAM and BAT at once (${width}x$height)" \
    test "${width}x$height" = 291x60
xdotool key Escape
check "changed: Escape closes the dialog" wait_for no_settings_window

e2e_finish
