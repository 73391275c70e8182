#!/usr/bin/env bash
# Alerts told on the desktop, on the real binary, with a notification
# service of the test's own on a session bus of its own. The file asks for
# a CPU alert at 50 % for 3 s but not for notices; "Notify me on the
# desktop" is switched on by keyboard on the Alerts tab, and the file then
# holds the twenty, the two keys written by hand and "alert_notify": true.
# Busy loops of a program of the test's own hold the CPU: after the sustain
# time the service has one notification, "CPU ..." naming that program,
# and the CPU card lists the alert with it. A second alert within the quiet
# time tells nothing. Then, with no service on the bus, a panel that tries
# to tell an alert keeps ticking and logs nothing.
source "$(dirname "$0")/lib.sh"
here="$(dirname "$0")"
e2e_start_x 1000x600

# The session bus: one of the test's own, which starts no service but the
# accessibility bus, so that no notification service of this machine's
# stands in for the test's.
start_own_session_bus() {
    local services="$E2E_DIR/bus-services" address
    mkdir -p "$services"
    cp /usr/share/dbus-1/services/org.a11y.Bus.service "$services/"
    cat >"$E2E_DIR/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_DIR</listen>
  <servicedir>$services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    { read -r address && read -r SESSION_BUS_PID; } < <(dbus-daemon --config-file="$E2E_DIR/bus.conf" \
        --fork --nopidfile --print-address=1 --print-pid=1 2>/dev/null)
    E2E_PIDS+=("$SESSION_BUS_PID")
    export DBUS_SESSION_BUS_ADDRESS="$address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null
}
start_own_session_bus
check "openbox runs" e2e_start_wm

notices="$E2E_DIR/notices.jsonl"
: >"$notices"
notification_service() {
    gdbus call --session --dest org.freedesktop.Notifications \
        --object-path /org/freedesktop/Notifications \
        --method org.freedesktop.Notifications.GetServerInformation >/dev/null 2>&1
}
/usr/bin/python3 "$here/notification_standin.py" --markup "$notices" &
standin=$!
E2E_PIDS+=("$standin")
check "the stand-in service is on the bus" wait_for notification_service

dir="$E2E_DIR/notices"; mkdir -p "$dir"
form="$(expected_settings 100 40)"
form="${form/\"bottom\"/\"normal\"}"
written="${form%$'\n}'},
    \"cpu_alert_level\": 50,
    \"cpu_alert_seconds\": 3"
printf '%s\n}' "$written" >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"
panel=$(e2e_settled_geometry "$KORVEL_WID" "100 40 *")
echo "panel: $panel"

# The Alerts tab, and Tab until a screen reader hears the switch.
open_settings_dialog
xdotool key Right Right Right
sleep 0.3
heard="$E2E_DIR/heard"
timeout 40 /usr/bin/python3 "$here/read_focus.py" 40 30 >"$heard" &
reader=$!
wait_for grep -q '^ready$' "$heard" || true
notify_box_focused() { tail -n 1 "$heard" | grep -qx 'check box|Notify me on the desktop'; }
for _ in $(seq 1 30); do
    xdotool key Tab
    sleep 0.2
    notify_box_focused && break
done
kill "$reader" 2>/dev/null || true
check "Tab reaches \"Notify me on the desktop\"" notify_box_focused
xdotool key space
sleep 0.3
check "the file holds the twenty, the keys written and then alert_notify" \
    test "$(cat "$dir/$SETTINGS_FILE")" = "$written,
    \"alert_notify\": true
}"
xdotool key Escape
check "the dialog closes" wait_for settings_closed
check "nothing was told at rest" test ! -s "$notices"

# One loop a processor, of a program named after this test, so that it
# holds the most of the CPU whatever else the machine runs.
busy="$dir/korvel-busy-test"
cp /bin/sh "$busy"
loops=()
start_loops() {
    for _ in $(seq 1 "$(nproc)"); do
        nice -n 19 "$busy" -c 'while :; do :; done' &
        loops+=($!)
    done
}
stop_loops() {
    [ "${#loops[@]}" -eq 0 ] || kill "${loops[@]}" 2>/dev/null || true
    [ "${#loops[@]}" -eq 0 ] || wait "${loops[@]}" 2>/dev/null || true
    loops=()
}
trap 'stop_loops; e2e_cleanup' EXIT
description() { # description TITLE PATTERN SECONDS
    timeout 60 /usr/bin/python3 "$here/wait_description.py" "$@"
}
told() { [ "$(wc -l <"$notices")" -ge "$1" ]; }
# notice_field N KEY: the field KEY of the Nth notice the service received.
notice_field() {
    /usr/bin/python3 -c 'import json, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
print(json.loads(lines[int(sys.argv[2]) - 1])[sys.argv[3]])' "$notices" "$1" "$2"
}

start_loops
check "the CPU reads high after the sustain time" description CPU ', high$' 20
check "the service is told of it" wait_for told 1
sleep 2
check "once" test "$(wc -l <"$notices")" -eq 1
echo "notice: $(head -n 1 "$notices")"
summary="$(notice_field 1 summary)"
body="$(notice_field 1 body)"
check "its summary is the CPU's alert ($summary)" grep -Eq '^CPU [0-9]+ % for [0-9]+ s$' <<<"$summary"
check "its body names the busy program ($body)" grep -q 'korvel-busy-test' <<<"$body"
check "it comes from Korvel, with its desktop entry" test "$(notice_field 1 app_name) $(
    notice_field 1 hints)" = "Korvel {'desktop-entry': 'korvel', 'urgency': 1}"

# The CPU card, as a screen reader reads it, lists the alert.
texts="$E2E_DIR/texts"
alert_listed() {
    timeout 60 /usr/bin/python3 "$here/read_texts.py" >"$texts" || return 1
    awk '/^Recent alerts$/ { on = 1; next } on' "$texts" >"$texts.alerts"
    grep -Eq '^[0-9]{2}:[0-9]{2}:[0-9]{2} · [0-9]+ % for [0-9]+ s( so far)? · korvel-busy-test' \
        "$texts.alerts"
}
xdotool mousemove 150 70 # the CPU block
check "the CPU card lists the alert with the busy program" wait_for alert_listed
echo "CPU card's alerts:"; head -n 5 "$texts.alerts"
xdotool mousemove 800 500

stop_loops
check "the alert ends once the loops stop" description CPU '^[0-9]+%$' 10
start_loops
check "a second alert starts" description CPU ', high$' 20
sleep 3
check "within the quiet time it tells nothing more" test "$(wc -l <"$notices")" -eq 1
stop_loops

# No service on the bus: a panel that tells an alert keeps ticking.
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true
kill "$standin"; wait "$standin" 2>/dev/null || true
no_notification_service() { ! notification_service; }
check "the service has left the bus" wait_for no_notification_service
alone="$E2E_DIR/alone"; mkdir -p "$alone"
printf '%s,\n    "alert_notify": true\n}' "$written" >"$alone/$SETTINGS_FILE"
# What the panel asks of the bus, to see that it did try to tell.
asked="$E2E_DIR/asked"
dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$asked" 2>/dev/null &
E2E_PIDS+=($!)
check "a panel starts where no service answers" e2e_start_korvel "$alone"
start_loops
check "its CPU alert starts" description CPU ', high$' 20
asked_for_service() { grep -q 'member=GetCapabilities' "$asked"; }
check "it asks for the service, which is not there" wait_for asked_for_service
stop_loops
check "its figures still change" description CPU '^[0-9]+%$' 10
check "it still runs" kill -0 "$KORVEL_PID"
check "it logged nothing ($(head -c 300 "$E2E_DIR/korvel.log"))" test ! -s "$E2E_DIR/korvel.log"
e2e_finish
