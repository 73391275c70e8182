#!/usr/bin/env bash
# Placement of the real binary: centred at first start, moved by a drag with
# the pointer, the drop stored in the settings file and restored at the next
# start; a locked panel stays put and leaves its file alone.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

SETTINGS=$SETTINGS_FILE

# drag FROM_X FROM_Y DX DY: left button down at FROM, moved in ten steps.
drag() {
    local i
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    for i in $(seq 1 10); do
        xdotool mousemove $(($1 + $3 * i / 10)) $(($2 + $4 * i / 10))
        sleep 0.05
    done
    xdotool mouseup 1
}


stop_korvel() {
    kill "$KORVEL_PID"
    wait "$KORVEL_PID" 2>/dev/null || true
}

dir="$E2E_DIR/drag"; mkdir -p "$dir"
check "panel window appears" e2e_start_korvel "$dir"
check "first start centres the panel at 199 40" wait_for_position 199 40

drag 220 70 100 80
check "the drag moves the panel by the pointer's motion" wait_for_position 299 120
check "the drop is stored" e2e_wait_for_file "$dir/$SETTINGS"
sleep 0.5
expected_settings 299 120 >"$E2E_DIR/expected.json"
check "the file holds the defaults and the new position" cmp "$E2E_DIR/expected.json" "$dir/$SETTINGS"
stop_korvel

check "panel window appears again" e2e_start_korvel "$dir"
check "a restart puts the panel back where it was dropped" wait_for_position 299 120
stop_korvel

locked="$E2E_DIR/locked"; mkdir -p "$locked"
# Not in the form the panel writes, so that any rewrite would show.
printf '{"lock_position": true}' >"$locked/$SETTINGS"
check "locked panel window appears" e2e_start_korvel "$locked"
check "locked panel starts centred" wait_for_position 199 40
drag 220 70 100 80
sleep 1
check "a locked panel does not move" wait_for_position 199 40
check "a locked panel leaves its file alone" \
    test "$(cat "$locked/$SETTINGS")" = '{"lock_position": true}'
stop_korvel

e2e_finish
