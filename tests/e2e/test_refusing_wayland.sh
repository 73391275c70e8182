#!/usr/bin/env bash
# A Wayland session whose socket refuses every connection: with an X display
# the panel runs on it all the same; without one the start ends with one line
# and status 1. Neither writes a settings file or leaves its lock behind.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600
unset QT_QPA_PLATFORM

# A socket bound and then closed: its file stays, nobody listens.
socket="$E2E_DIR/wayland-refusing"
python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' "$socket"
export WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland

with_x="$E2E_DIR/with_x"; mkdir -p "$with_x"
check "with an X display the panel window appears" e2e_start_korvel "$with_x"
read -r x y w h < <(e2e_settled_geometry "$KORVEL_WID" "* * 402 60")
check "with an X display it is 402x60 (got ${w}x${h})" test "$w $h" = "402 60"
sleep 1.2
check "with an X display it keeps running" kill -0 "$KORVEL_PID"
check "with an X display no settings file is written" test ! -e "$with_x/$SETTINGS_FILE"
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

without_x="$E2E_DIR/without_x"; mkdir -p "$without_x"
status=0
(cd "$without_x" && env -u DISPLAY timeout 20 "$KORVEL_BIN") >"$E2E_DIR/refused.log" 2>&1 || status=$?
check "without an X display: status 1 (got $status)" test "$status" -eq 1
check "without an X display: one line on stderr" test "$(wc -l <"$E2E_DIR/refused.log")" -eq 1
# The cause: the refused connection, or, without Qt's Wayland plugin, the plugin.
check "without an X display: it names the cause ($(cat "$E2E_DIR/refused.log"))" grep -Eq \
    '^korvel: cannot open a display: .*(Connection refused|Could not find the Qt platform plugin "wayland")' \
    "$E2E_DIR/refused.log"
check "without an X display: nothing left in the directory" test -z "$(ls -A "$without_x")"
e2e_finish
