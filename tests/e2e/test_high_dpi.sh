#!/usr/bin/env bash
# The real binary under Qt's scale factor on X11: the window is the panel's
# size times the factor as Qt rounds it, centred by the same rule in
# device-independent pixels (on 800x600 at 1.5 the screen is 533 wide, so
# x = (533 - 402) / 2 = 65, that is 98 device pixels, and y = 40, 60 device
# pixels). Factors of 0.5 and 4 work too, and nothing is written at start.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

stop_korvel() { kill "$KORVEL_PID" 2>/dev/null || true; wait "$KORVEL_PID" 2>/dev/null || true; }

# factor FACTOR EXPECTED: "X Y W H" of the window in device pixels.
factor() {
    local dir="$E2E_DIR/at-$1" geometry
    mkdir -p "$dir"
    export QT_SCALE_FACTOR="$1"
    check "at $1 the panel appears" e2e_start_korvel "$dir"
    geometry=$(e2e_settled_geometry "$KORVEL_WID" "$2")
    check "at $1 the window is $2 (got $geometry)" test "$geometry" = "$2"
    sleep 0.3
    check "at $1 nothing but the lock is written" \
        test -z "$(ls -A "$dir" | grep -vxF $SETTINGS_FILE.lock)"
    stop_korvel
    unset QT_SCALE_FACTOR
}

factor 1.25 "149 50 503 75"
factor 1.5 "98 60 603 90"
factor 2 "-2 80 804 120"
# Out of the usual range: 1600x1200 and 200x150 device-independent pixels.
factor 0.5 "300 20 201 30"
factor 4 "-404 160 1608 240"

e2e_finish
