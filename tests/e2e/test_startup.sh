#!/usr/bin/env bash
# Start-up of the real binary: the panel's size from the settings, and no
# settings file written or touched.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

empty="$E2E_DIR/empty"; mkdir -p "$empty"
check "panel window appears" e2e_start_korvel "$empty"
read -r x y w h < <(e2e_settled_geometry "$KORVEL_WID" "* * 402 60")
check "default size is 402x60 (got ${w}x${h})" test "$w $h" = "402 60"
sleep 0.5
check "no settings file is created" test ! -e "$empty/$SETTINGS_FILE"
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

scaled="$E2E_DIR/scaled"; mkdir -p "$scaled"
printf '{"ui_scale": 125}' >"$scaled/$SETTINGS_FILE"
check "scaled panel window appears" e2e_start_korvel "$scaled"
read -r x y w h < <(e2e_settled_geometry "$KORVEL_WID" "* * 499 75")
check "125 % size is 499x75 (got ${w}x${h})" test "$w $h" = "499 75"
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

# Hand-edited files of wrong kinds: the panel starts and leaves them alone.
i=0
for content in '[1,2]' 'not json' '' '{"ui_scale": "big", "show_cpu": "no", "bg_opacity": null, "pos_x": [1], "window_level": 7, "bg_color": {"r": 1}, "text_color": 5}' \
    '{"ui_scale": 1e308, "border_radius": -1e308, "pos_x": 1.5e300, "pos_y": "-99999999999999999999"}'; do
    i=$((i + 1))
    dir="$E2E_DIR/bad$i"; mkdir -p "$dir"
    printf '%s' "$content" >"$dir/$SETTINGS_FILE"
    check "starts with bad file $i" e2e_start_korvel "$dir"
    sleep 1.2
    check "still running with bad file $i" kill -0 "$KORVEL_PID"
    check "bad file $i left untouched" test "$(cat "$dir/$SETTINGS_FILE")" = "$content"
    kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true
done

e2e_finish
