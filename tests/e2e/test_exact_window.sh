#!/usr/bin/env bash
# The real window to the pixel, with and without a window manager: modules
# switched off and on and the size scale jumped in the open settings dialog,
# by keyboard, resize the panel by the width formula, read with xwininfo;
# a right press during a left drag stores where the drag left the panel.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

CONFIG=$SETTINGS_FILE

has_settings_window() { [ -n "$(settings_window)" ]; }
popup_shown() {
    xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -vx "$KORVEL_WID" |
        grep -vqx "$(settings_window)"
}

# size_is WxH: the panel's window has that size once it settles.
size_is() {
    local x y w h
    read -r x y w h < <(e2e_settled_geometry "$KORVEL_WID" "* * ${1/x/ }")
    [ "${w}x${h}" = "$1" ] || { echo "panel is ${w}x${h}, not $1" >&2; return 1; }
}

stored() { # stored KEY VALUE: the settings file holds KEY with VALUE.
    grep -q "^    \"$1\": $2,\?\$" "$DIR/$CONFIG" 2>/dev/null
}

# open_dialog: the settings dialog through the panel's menu, focused.
open_dialog() {
    right_click_panel
    wait_for popup_shown || return 1
    xdotool key Down Return
    wait_for has_settings_window || return 1
    xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
    sleep 0.3
}

stop_korvel() {
    kill "$KORVEL_PID" 2>/dev/null || true
    wait "$KORVEL_PID" 2>/dev/null || true
}

resize_session() { # resize_session NAME
    local name="$1"
    DIR="$E2E_DIR/$name-modules"; mkdir -p "$DIR"
    check "$name: panel window appears" e2e_start_korvel "$DIR"
    check "$name: starts at 402x60" size_is 402x60
    check "$name: the dialog opens" open_dialog
    # The tab bar has the focus; the first Tab reaches "CPU Monitor".
    xdotool key Tab space
    check "$name: CPU off is stored" wait_for stored show_cpu false
    check "$name: CPU off shrinks the panel to 291x60" size_is 291x60
    xdotool key Tab space
    check "$name: RAM off is stored" wait_for stored show_ram false
    check "$name: RAM off shrinks it to 180x60" size_is 180x60
    xdotool key space
    check "$name: RAM on grows it to 291x60" size_is 291x60
    xdotool key Escape
    check "$name: closing the dialog keeps 291x60" size_is 291x60
    stop_korvel

    DIR="$E2E_DIR/$name-scale"; mkdir -p "$DIR"
    printf '{"ui_scale": 160}' >"$DIR/$CONFIG"
    check "$name: panel at 160 % appears" e2e_start_korvel "$DIR"
    check "$name: starts at 644x96" size_is 644x96
    check "$name: the dialog opens again" open_dialog
    # Design tab; its tenth control is the size scale. "70" typed over the
    # selected text is one change: "7" alone is out of range.
    xdotool key Right
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab ctrl+a 7 0
    check "$name: 70 % is stored" wait_for stored ui_scale 70
    check "$name: 160 % to 70 % in one step gives 282x42" size_is 282x42
    xdotool key ctrl+a 1 6 0
    check "$name: 160 % is stored" wait_for stored ui_scale 160
    check "$name: 70 % to 160 % in one step gives 644x96" size_is 644x96
    xdotool key Escape
    stop_korvel
}

# Scales where rounding once put the row's own minimum a pixel past the
# formula: the size at start, with the gear shown by the pointer, and after
# the pointer left. 120.9 reads as 120.
for scaled in "70 282x42" "71 285x43" "73 293x44" "97 391x58" "120.9 482x72" "133 534x80"; do
    read -r percent size <<<"$scaled"
    DIR="$E2E_DIR/scale-$percent"; mkdir -p "$DIR"
    printf '{"ui_scale": %s}' "$percent" >"$DIR/$CONFIG"
    check "$percent %: panel window appears" e2e_start_korvel "$DIR"
    check "$percent %: $size at start" size_is "$size"
    read -r x y w h < <(e2e_geometry "$KORVEL_WID")
    xdotool mousemove $((x + w - 10)) $((y + h / 2))
    sleep 0.5
    check "$percent %: $size with the gear shown" size_is "$size"
    xdotool mousemove 5 590
    sleep 0.5
    check "$percent %: $size once the gear hid" size_is "$size"
    stop_korvel
done

resize_session "no window manager"

# A right press during a left drag: on X11 the menu opens at the press and
# takes the release, so the press has to end the drag and store its place.
DIR="$E2E_DIR/drag"; mkdir -p "$DIR"
check "panel window for the drag appears" e2e_start_korvel "$DIR"
read -r x y w h < <(e2e_settled_geometry "$KORVEL_WID" "199 40 402 60")
check "centred at 199 40 (got $x $y)" test "$x $y" = "199 40"
xdotool mousemove 220 70
sleep 0.3
xdotool mousedown 1
for i in $(seq 1 10); do
    xdotool mousemove $((220 + 10 * i)) $((70 + 8 * i))
    sleep 0.05
done
xdotool mousedown 3
check "the right press opens the menu" wait_for popup_shown
expected_settings 299 120 >"$E2E_DIR/expected.json"
check "the right press stores where the drag left the panel" \
    wait_for cmp -s "$E2E_DIR/expected.json" "$DIR/$CONFIG"
xdotool mouseup 3
xdotool mousemove 400 300
xdotool key Escape
sleep 0.3
xdotool mousemove 450 350
sleep 0.3
xdotool mouseup 1
sleep 0.5
read -r x y w h < <(e2e_geometry "$KORVEL_WID")
check "further motion with the left button held moves nothing (at $x $y)" test "$x $y" = "299 120"
check "the file keeps the stored place" cmp -s "$E2E_DIR/expected.json" "$DIR/$CONFIG"
stop_korvel

check "openbox starts" e2e_start_wm
resize_session "openbox"

e2e_finish
