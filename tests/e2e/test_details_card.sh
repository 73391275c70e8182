#!/usr/bin/env bash
# The details card on the real binary, under a window manager: the pointer
# rests on the CPU block and a card with a drawn history line opens below
# the pill, lined up with the block; the pointer leaves and it is gone. The
# panel's place and the file stay as they were throughout. A drag started
# on the block shows no card and moves the panel as always; a pill at the
# bottom of the screen opens its card above; switched off in the dialog,
# none opens. A screen reader meets the card as a tooltip named after its
# module.
source "$(dirname "$0")/lib.sh"
e2e_start_x 1000x600
e2e_start_accessibility
check "openbox runs" e2e_start_wm

# The windows of the panel's process other than the panel: the card.
card_window() {
    xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -vx "$KORVEL_WID" | head -n 1
}
has_card() { [ -n "$(card_window)" ]; }
no_card() { [ -z "$(card_window)" ]; }
file_is() { [ "$(cat "$dir/$SETTINGS_FILE")" = "$1" ]; }
# line_pixels WID COLOUR AREA: how many pixels of the window's AREA
# ("WxH+X+Y") are near COLOUR.
line_pixels() {
    xwd -id "$1" -silent | convert xwd:- -crop "$3" +repage -fuzz 20% -fill black +opaque "$2" \
        -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
# stays COMMAND...: COMMAND holds for 1.5 s, three times the card's wait.
stays() {
    local i
    for i in $(seq 1 15); do
        "$@" || return 1
        sleep 0.1
    done
}

dir="$E2E_DIR/card"; mkdir -p "$dir"
form="$(expected_settings 100 40)"
form="${form/\"bottom\"/\"normal\"}"
printf '%s' "$form" >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"
panel=$(e2e_settled_geometry "$KORVEL_WID" "100 40 402 60")
check "the panel stands at 100 40, 402x60 ($panel)" test "$panel" = "100 40 402 60"
sleep 7 # a few ticks of history: a flat line of seven is some 10 pixels long

# The CPU block starts 20 pixels into the pill.
xdotool mousemove 150 70
sleep 0.2
xdotool mousemove 156 72 # moving within the block does not start the wait anew
check "resting on the CPU block opens a card" wait_for has_card
card=$(card_window)
read -r cx cy cw ch < <(e2e_geometry "$card")
echo "card: $cx $cy ${cw}x$ch"
check "the card lines up with the block, below the pill" test "$cx $cy" = "120 106"
shot="$E2E_DIR/card.png"
xwd -root -silent | convert xwd:- "$shot"
[ -z "${KORVEL_E2E_SHOTS:-}" ] || cp "$shot" "$KORVEL_E2E_SHOTS/"
# The graph: 200x64 at 10 pixels in, under the title (the core bars below
# it are drawn in the same colour). A card without a line has none; a busy
# machine's CPU stays at 100 %, a flat line along the grid's top.
pixels=$(line_pixels "$card" '#ff4d4d' 204x68+8+28)
check "the card draws the CPU line in its colour ($pixels pixels)" test "$pixels" -ge 5
check "the panel has not moved or changed size" test "$(e2e_geometry "$KORVEL_WID")" = "$panel"
texts="$E2E_DIR/texts"
check "texts read over AT-SPI" timeout 60 /usr/bin/python3 "$(dirname "$0")/read_texts.py" >"$texts"
check "a screen reader meets a tooltip named CPU with the history's highest" \
    grep -q '^tool tip|CPU|high [0-9]*%$' "$texts"
check "its description holds the details" grep -qx 'Load average [0-9., ]*' "$texts"
xdotool mousemove 800 500
check "the pointer leaves: the card is gone" wait_for no_card
check "the file is as it was" file_is "$form"

# A press on the block starts a drag: no card while the button is down,
# nor after the release; the panel moves and stores its place.
xdotool mousemove 150 70 mousedown 1
check "no card while the button is down" stays no_card
for step in 1 2 3 4 5; do xdotool mousemove $((150 + step * 20)) $((70 + step * 10)); sleep 0.05; done
check "no card during the drag" stays no_card
xdotool mouseup 1
check "the drag moved the panel" wait_for_position 200 90
check "no card after the drag" stays no_card
moved="${form/\"pos_x\": 100/\"pos_x\": 200}"
moved="${moved/\"pos_y\": 40/\"pos_y\": 90}"
check "the drag stored its place" wait_for file_is "$moved"
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

# At the bottom of the screen the card opens above the pill.
xdotool mousemove 800 500
printf '%s' "${form/\"pos_y\": 40/\"pos_y\": 530}" >"$dir/$SETTINGS_FILE"
check "a panel at the bottom appears" e2e_start_korvel "$dir"
e2e_settled_geometry "$KORVEL_WID" "100 530 402 60" >/dev/null
xdotool mousemove 150 560
check "resting on the CPU block there opens a card" wait_for has_card
read -r cx cy cw ch < <(e2e_geometry "$(card_window)")
check "the card is above the pill ($cx $cy ${cw}x$ch)" test $((cy + ch)) -le 524
xdotool mousemove 800 100
check "and goes when the pointer leaves" wait_for no_card
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

# Switched off by keyboard in the open dialog: "show_details": false is
# appended after the twenty, and the panel, which the box does not tell,
# opens no card from then on.
printf '%s' "$form" >"$dir/$SETTINGS_FILE"
check "a panel for the switch appears" e2e_start_korvel "$dir"
e2e_settled_geometry "$KORVEL_WID" "100 40 402 60" >/dev/null
has_dialog() { [ -n "$(settings_window)" ]; }
no_dialog() { [ -z "$(settings_window)" ]; }
# The press leaves the block under the pointer quiet: the first window
# that shows beside the panel is the menu.
has_menu() { has_card; }
right_click_panel
check "right click opens the menu" wait_for has_menu
xdotool key Down Return
check "Settings opens the settings dialog" wait_for has_dialog
xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
# The Design tab, then past the level, the glass, the lock, click-through
# and full-screen hiding.
xdotool key Right Tab Tab Tab Tab Tab Tab space
off="${form%$'\n}'},"$'\n''    "show_details": false'$'\n}'
check "unticked: show_details is appended after the twenty" wait_for file_is "$off"
xdotool key Escape
check "Escape closes the dialog" wait_for no_dialog
xdotool mousemove 800 500
sleep 0.2
xdotool mousemove 150 70
check "switched off: no card" stays no_card
check "the file holds that change and nothing else" file_is "$off"
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
