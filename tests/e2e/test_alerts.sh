#!/usr/bin/env bash
# A figure's alert on the real binary. Busy loops of the test's own hold
# the CPU at 100 %: after the default 10 s the CPU block reads "high" over
# AT-SPI and its pixels take the alert colour's tint; the loops stop, and
# within the margin's 3 s and a tick both are gone. Then the CPU alert is
# set to 30 % for 2 s in the Alerts tab by keyboard: the file holds the
# twenty settings and after them only the two keys that were set, and the
# new level counts from the next tick.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600
e2e_start_accessibility
here="$(dirname "$0")"

LOOPS=()
start_loops() {

    # One a core, so that the whole machine's figure is at 100 %; at the
    # lowest priority, so that they take nothing any other work needs.
    for _ in $(seq 1 "$(nproc)"); do
        nice -n 19 sh -c 'while :; do :; done' &
        LOOPS+=($!)
        E2E_PIDS+=($!)
    done
}
stop_loops() {
    kill "${LOOPS[@]}" 2>/dev/null || true
    wait "${LOOPS[@]}" 2>/dev/null || true
    LOOPS=()
}
# tinted_share: the share of the CPU block's pixels (20 pixels into the
# pill, 8 down, 90x44) that are plainly red, in hundredths. The figure is
# the last line: Debian 13's ImageMagick prints a word before it.
tinted_share() {
    xwd -root -silent | convert xwd:- -crop 90x44+120+48 +repage \
        -fx '(r > g + 0.2 && r > b + 0.2) ? 1 : 0' -format '%[fx:round(100*mean)]' info: |
        tail -n 1
}
description() { # description TITLE PATTERN SECONDS
    timeout 60 /usr/bin/python3 "$here/wait_description.py" "$@"
}

dir="$E2E_DIR/alerts"; mkdir -p "$dir"
form="$(expected_settings 100 40)"
form="${form/\"bottom\"/\"normal\"}"
printf '%s' "$form" >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"
panel=$(e2e_settled_geometry "$KORVEL_WID" "100 40 *")
echo "panel: $panel"
sleep 2
plain=$(tinted_share)
echo "plain CPU block: $plain % red"
check "the CPU block is not in alert at rest" description CPU '^[0-9]+%$' 5

start_loops
# since T: the seconds since the time T that date +%s.%N gave.
since() { awk -v t="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f", now - t }'; }
started=$(date +%s.%N)
check "the CPU block reads high after the sustain time" description CPU ', high$' 25
waited=$(since "$started")
echo "high after ${waited} s of load"
check "not before the 10 s of the sustain time" awk -v w="$waited" 'BEGIN { exit !(w >= 10) }'
during=$(tinted_share)
echo "CPU block in alert: $during % red"
check "the CPU block shows the alert tint" test "$during" -ge 60
[ -z "${KORVEL_E2E_SHOTS:-}" ] || xwd -root -silent | convert xwd:- "$KORVEL_E2E_SHOTS/alert.png"

stop_loops
check "the high is gone within 3 s and a tick" description CPU '^[0-9]+%$' 6
after=$(tinted_share)
echo "CPU block after the alert: $after % red"
check "the tint is gone" test "$after" -le "$((plain + 5))"

open_settings_dialog
xdotool key Right Right Right
sleep 0.3
# The tab's first control is the CPU alert's switch, then its level and
# its seconds.
xdotool key Tab Tab ctrl+a
xdotool type --delay 50 30
xdotool key Tab ctrl+a
xdotool type --delay 50 2
xdotool key Tab
sleep 0.3
expected="${form%$'\n}'},
    \"cpu_alert_level\": 30,
    \"cpu_alert_seconds\": 2
}"
check "the file holds the twenty and then only the keys set" \
    test "$(cat "$dir/$SETTINGS_FILE")" = "$expected"
xdotool key Escape
check "the dialog closes" wait_for settings_closed

start_loops
started=$(date +%s.%N)
check "at 30 % for 2 s the CPU reads high" description CPU ', high$' 10
waited=$(since "$started")
echo "high after ${waited} s of load"
check "within the new 2 s and two ticks" awk -v w="$waited" 'BEGIN { exit !(w < 6) }'
stop_loops
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
