#!/usr/bin/env bash
# Out of the way, on the real binary under openbox. Click-through switched on
# by keyboard in the dialog: a press at the pill's place reaches the window
# under it, a right click there opens no menu, resting on a block opens no
# card; a second start opens the dialog again, and switched off there, the
# pill takes the pointer again and, the dialog closed, gives its menu. A
# window made full-screen on the pill's screen unmaps the pill within a
# second; out of full-screen, the pill is back at its place and level. The
# file after each step: the twenty keys, then only the keys that were set.
source "$(dirname "$0")/lib.sh"
e2e_start_x 1024x768
e2e_start_wm

dir="$E2E_DIR/panel"; mkdir -p "$dir"
# The twenty keys, at the top level, which a full-screen window is most in
# the way of.
expected_settings 60 640 | sed 's/"window_level": "bottom"/"window_level": "top"/' >"$dir/$SETTINGS_FILE"
twenty="$(cat "$dir/$SETTINGS_FILE")"
# file_with LINES...: the twenty keys, then the given lines after them.
file_with() {
    local IFS=$'\n'
    printf '%s' "${twenty%$'\n}'}"
    printf ',\n    %s' "$@"
    printf '\n}'
}
file_is() { [ "$(cat "$dir/$SETTINGS_FILE")" = "$1" ]; }

check "panel window appears" e2e_start_korvel "$dir"
check "panel is shown" wait_for is_viewable "$KORVEL_WID"
place=$(e2e_settled_geometry "$KORVEL_WID" '60 640 *')
read -r px py pw ph <<<"$place"
echo "panel: $place"

# A window of the test's own under the pill, a little larger than it.
counts="$E2E_DIR/presses"
/usr/bin/python3 "$(dirname "$0")/click_counter.py" $((px - 10)) $((py - 10)) $((pw + 20)) \
    $((ph + 20)) "$counts" >"$E2E_DIR/counter.out" 2>"$E2E_DIR/counter.err" &
E2E_PIDS+=($!)
counter_shown() { [ -s "$E2E_DIR/counter.out" ]; }
check "the window under the pill is shown" wait_for counter_shown
presses() { cat "$counts" 2>/dev/null || echo "0 0"; }

popup_windows() {
    xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null |
        grep -vx -e "$KORVEL_WID" -e "$(settings_window)" || true
}
has_popup() { [ -n "$(popup_windows)" ]; }
no_popup() { [ -z "$(popup_windows)" ]; }
stays() { # stays COMMAND...: COMMAND holds for 1.5 s
    local i
    for i in $(seq 1 15); do
        "$@" || return 1
        sleep 0.1
    done
}
at_pill() { xdotool mousemove $((px + pw / 3)) $((py + ph / 2)); sleep 0.3; }

check "a press on the pill stays with the pill" test "$(at_pill; xdotool click 1; sleep 0.5; presses)" = "0 0"
open_settings_dialog
dialog=$(settings_window)
# Out of the pill's way, and focused again for the keys.
xdotool windowmove --sync "$dialog" 500 50 2>/dev/null || true
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
# The Design tab, then level, glass, lock and the click-through box.
xdotool key Right Tab Tab Tab Tab space
check "click-through is stored" wait_for file_is "$(file_with '"click_through": true')"

at_pill
xdotool click 1
check "a click at the pill's place reaches the window under it" wait_for test "$(presses)" = "1 1"
xdotool click 3
check "a right click there too" wait_for test "$(presses)" = "2 3"
check "and opens no menu" stays no_popup
check "resting on a block opens no card" stays no_popup

# The way back: the dialog closed, the pill unreachable, a second start
# opens the dialog again.
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Escape
check "the dialog closes, click-through stays on" wait_for settings_closed
second_rc=0
(cd "$dir" && timeout 10 "$KORVEL_BIN") >"$E2E_DIR/second.out" 2>&1 || second_rc=$?
check "a second start exits 0 (got $second_rc)" test "$second_rc" = 0
check "and opens the running panel's dialog" wait_for settings_shown
dialog=$(settings_window)
xdotool windowmove --sync "$dialog" 500 50 2>/dev/null || true
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Right Tab Tab Tab Tab space
check "click-through off is stored" wait_for file_is "$(file_with '"click_through": false')"
# The dialog is modal: the pill takes the press, and gives the menu once the
# dialog is closed.
at_pill
xdotool click 3
sleep 0.5
check "switched off, a right click reaches the pill, not the window under it" test "$(presses)" = "2 3"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Escape
check "the dialog closes" wait_for settings_closed
right_click_panel
check "the right click opens the menu again" wait_for has_popup
xdotool key Escape
check "the menu closes" wait_for no_popup

xmessage -geometry 300x200+300+200 -name korvel_full "a film" >/dev/null 2>&1 &
E2E_PIDS+=($!)
film=$(e2e_find_window 100 --classname '^korvel_full$')
xdotool windowactivate --sync "$film" 2>/dev/null || wmctrl -i -a "$film"
unmapped() { ! is_viewable "$KORVEL_WID"; }
within_a_second() { # within_a_second COMMAND...
    local i
    for i in $(seq 1 10); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
wmctrl -i -r "$film" -b add,fullscreen
check "a full-screen window on the pill's screen unmaps it within a second" within_a_second unmapped
check "it stays hidden" stays unmapped
wmctrl -i -r "$film" -b remove,fullscreen
check "out of full-screen the pill is back" wait_for is_viewable "$KORVEL_WID"
check "at its place ($(e2e_geometry "$KORVEL_WID"))" test "$(e2e_settled_geometry "$KORVEL_WID" "$place")" = "$place"
check "and its level: above the active window" wait_for is_above "$KORVEL_WID" "$film"
check "kept on top" wait_for sh -c "xprop -id $KORVEL_WID _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
wmctrl -i -r "$film" -b add,fullscreen
check "full-screen again hides it again" within_a_second unmapped
wmctrl -i -c "$film"
check "the full-screen window closed, the pill is back" wait_for is_viewable "$KORVEL_WID"
check "the file holds the twenty keys and click-through" file_is "$(file_with '"click_through": false')"
e2e_finish
