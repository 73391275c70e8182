#!/usr/bin/env bash
# "Show desktop" under openbox (wmctrl -k on sets _NET_SHOWING_DESKTOP): a
# panel pinned to the desktop (level "bottom") stays shown, below the other
# windows but above the one that draws the desktop, and can still be
# dragged and its menu opened; at "normal" and "top" it is put away like
# any other window.
source "$(dirname "$0")/lib.sh"

SETTINGS=$SETTINGS_FILE

is_unmapped() { xwininfo -id "$1" | grep -q 'Map State: IsUnMapped'; }
showing_desktop() { xprop -root _NET_SHOWING_DESKTOP | grep -q '= 1$'; }
menu_shown() { xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -qvx "$KORVEL_WID"; }
stored_place() { tr -d ' \n' <"$1/$SETTINGS" | grep -o '"pos_x":[-0-9]*,"pos_y":[-0-9]*'; }
# stored_at DIR X Y: the file in DIR holds that place (read anew at each call,
# so wait_for can wait for the write).
stored_at() { [ "$(stored_place "$1")" = "\"pos_x\":$2,\"pos_y\":$3" ]; }

stop_korvel() { kill "$KORVEL_PID" 2>/dev/null || true; wait "$KORVEL_PID" 2>/dev/null || true; }

start_at_level() { # start_at_level LEVEL: the panel clear of the other window
    local dir="$E2E_DIR/$1"
    mkdir -p "$dir"
    printf '{"window_level": "%s", "pos_x": 120, "pos_y": 400}' "$1" >"$dir/$SETTINGS"
    check "$1: panel appears" e2e_start_korvel "$dir"
    check "$1: panel is shown" wait_for is_viewable "$KORVEL_WID"
}

e2e_start_x 800x600
check "openbox starts" e2e_start_wm
# A window that draws the desktop, as file managers do: a desktop window
# over the whole screen (typed, then shown afresh for openbox to read it).
xmessage -geometry 800x600+0+0 -name korvel_desktop "the desktop" >/dev/null 2>&1 &
E2E_PIDS+=($!)
DESKTOP_WID=$(e2e_find_window 100 --classname '^korvel_desktop$')
xprop -id "$DESKTOP_WID" -f _NET_WM_WINDOW_TYPE 32a \
    -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DESKTOP
xdotool windowunmap --sync "$DESKTOP_WID" windowmap --sync "$DESKTOP_WID"
xmessage -geometry 500x300+0+0 -name korvel_other "an ordinary window" >/dev/null 2>&1 &
E2E_PIDS+=($!)
OTHER_WID=$(e2e_find_window 100 --classname '^korvel_other$')

start_at_level bottom
check "bottom: the panel is a desktop window" is_desktop_window "$KORVEL_WID"
check "bottom: the panel is above the window that draws the desktop" \
    wait_for is_above "$KORVEL_WID" "$DESKTOP_WID"
check "bottom: the panel is below the ordinary window" is_above "$OTHER_WID" "$KORVEL_WID"
wmctrl -k on
check "the window manager shows the desktop" wait_for showing_desktop
check "the ordinary window is put away" wait_for is_unmapped "$OTHER_WID"
sleep 0.5
check "bottom: the panel stays shown" is_viewable "$KORVEL_WID"

xdotool mousemove 200 430
sleep 0.3
xdotool mousedown 1
for i in $(seq 1 10); do xdotool mousemove $((200 + 5 * i)) $((430 - 10 * i)); sleep 0.05; done
xdotool mouseup 1
check "bottom: a drag moves it while the desktop shows" wait_for_position 170 300
check "bottom: the drop is stored" wait_for stored_at "$E2E_DIR/bottom" 170 300
xdotool mousemove 300 330 click 3
check "bottom: its menu opens" wait_for menu_shown
xdotool key Escape
check "the desktop is still shown" showing_desktop
check "bottom: the panel is still shown" is_viewable "$KORVEL_WID"

wmctrl -k off
check "the ordinary window comes back" wait_for is_viewable "$OTHER_WID"
stop_korvel

for level in normal top; do
    start_at_level "$level"
    check "$level: the panel is no desktop window" eval '! is_desktop_window "$KORVEL_WID"'
    wmctrl -k on
    check "$level: the desktop is shown" wait_for showing_desktop
    check "$level: the panel is put away with the other windows" wait_for is_unmapped "$KORVEL_WID"
    wmctrl -k off
    check "$level: the panel comes back" wait_for is_viewable "$KORVEL_WID"
    stop_korvel
done

e2e_finish
