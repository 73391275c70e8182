#!/usr/bin/env bash
# Screens that come and go, on the real binary: an Xvfb screen split into
# two RandR monitors. A panel stored on the right one is shown inside the
# left one while the right one is gone, and back at its place when it
# returns; a burst of changes, a monitor of no size and a moment with no
# monitor at all neither crash it nor touch its settings file. A click
# stores the place where it is shown.
source "$(dirname "$0")/lib.sh"
e2e_start_x 1600x600

SETTINGS=$SETTINGS_FILE

add_right() { xrandr --setmonitor right 800/200x600/150+800+0 none >/dev/null; }
remove_right() { xrandr --delmonitor right >/dev/null; }

# file_untouched DIR SUM: the settings file still has checksum SUM and the
# directory holds nothing else but the panel's lock.
file_untouched() {
    [ "$(sha256sum <"$1/$SETTINGS")" = "$2" ] &&
        [ -z "$(ls -A "$1" | grep -vxF -e "$SETTINGS" -e "$SETTINGS.lock")" ]
}

alive() { kill -0 "$KORVEL_PID" 2>/dev/null; }

stop_korvel() { kill "$KORVEL_PID" 2>/dev/null || true; wait "$KORVEL_PID" 2>/dev/null || true; }

xrandr --setmonitor left 800/200x600/150+0+0 screen >/dev/null
add_right
check "two monitors" test "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2"

dir="$E2E_DIR/panel"; mkdir -p "$dir"
# Not in the form the panel writes, so that any rewrite would show.
printf '{"pos_x": 1000, "pos_y": 100}' >"$dir/$SETTINGS"
sum=$(sha256sum <"$dir/$SETTINGS")
check "panel window appears" e2e_start_korvel "$dir"
check "the panel stands at its place on the right monitor" wait_for_position 1000 100
read -r _ _ width height < <(e2e_settled_geometry "$KORVEL_WID" "* * 402 60")
check "at its own size there (got ${width}x$height)" test "${width}x$height" = 402x60

remove_right
check "with the right monitor gone it is inside the left one" wait_for_position 398 100
add_right
check "with the right monitor back it returns to its place" wait_for_position 1000 100
check "the settings file is untouched" file_untouched "$dir" "$sum"

# Many changes a second, ending without the right monitor.
for _ in $(seq 1 15); do remove_right; sleep 0.03; add_right; sleep 0.03; done
remove_right
check "after a burst of changes it is inside the left one" wait_for_position 398 100
check "and still running" alive

xrandr --setmonitor zero 0/0x0/0+1200+0 none >/dev/null
sleep 0.5
check "a monitor of no size changes nothing" wait_for_position 398 100
xrandr --delmonitor zero >/dev/null

# No monitor at all: the output off and the user's monitors removed.
xrandr --output screen --off >/dev/null 2>&1 || true
xrandr --delmonitor left >/dev/null
check "no monitor at all for a moment" test "$(xrandr --listmonitors | head -n 1)" = "Monitors: 0"
sleep 0.5
check "the panel outlives a moment without monitors" alive
xrandr --output screen --auto >/dev/null
xrandr --setmonitor left 800/200x600/150+0+0 screen >/dev/null
add_right
check "once the monitors are back it is at its place again" wait_for_position 1000 100
check "the settings file is still untouched" file_untouched "$dir" "$sum"
stop_korvel

# A start with only the left monitor shows the panel inside it.
remove_right
check "panel window appears with one monitor" e2e_start_korvel "$dir"
check "a start with its monitor gone shows it inside the left one" wait_for_position 398 100
sleep 0.5
check "the start leaves the settings file alone" file_untouched "$dir" "$sum"
add_right
check "and it goes to its place when the monitor comes" wait_for_position 1000 100

# A click where it is shown stores that place, as any click on the panel does.
remove_right
check "shown inside the left one again" wait_for_position 398 100
xdotool mousemove 420 130
sleep 0.3
xdotool click 1
stored() { tr -d ' \n' <"$dir/$SETTINGS" | grep -q '"pos_x":398,"pos_y":100'; }
check "a click stores the place where it is shown" wait_for stored
add_right
sleep 0.5
check "which it keeps when the monitor comes back" wait_for_position 398 100
stop_korvel

e2e_finish
