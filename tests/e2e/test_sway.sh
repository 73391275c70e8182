#!/usr/bin/env bash
# A Wayland session: a headless sway with XWayland. Started there without a
# chosen Qt platform, the panel goes through XWayland and sway floats it at
# its own size (a native Wayland window would be tiled over the output).
# Without an X display it runs natively and says so once. Skipped (exit 77)
# where sway cannot start.
source "$(dirname "$0")/lib.sh"
SKIP=77
skip() { echo "SKIP: $*"; exit "$SKIP"; }

for tool in sway swaymsg Xwayland setpriv python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

source "$(dirname "$0")/session_user.sh"
session_begin
session="$SESSION"
as_user=("${AS_USER[@]}")
printf 'xwayland enable\noutput HEADLESS-1 resolution 800x600\n' >"$session/config"
chmod 644 "$session/config"
session_dir xwayland >/dev/null
session_dir native >/dev/null

(cd "$session" && in_session WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$session/config") >"$session/sway.log" 2>&1 &
E2E_PIDS+=($!)
sway_socket() { compgen -G "$session/run/sway-ipc.*.sock" | head -n 1; }
if ! wait_for sway_socket >/dev/null; then
    tail -n 5 "$session/sway.log"
    skip "sway does not start here"
fi
SWAYSOCK="$(sway_socket)"
swaymsg_() { (in_session SWAYSOCK="$SWAYSOCK" "${as_user[@]}" swaymsg "$@"); }

# sway hands its children WAYLAND_DISPLAY and XWayland's DISPLAY.
swaymsg_ exec "env >'$session/run/env'" >/dev/null
wait_for test -s "$session/run/env" || skip "sway runs no command"
wayland_display=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$session/run/env")
x_display=$(sed -n 's/^DISPLAY=//p' "$session/run/env")
[ -n "$x_display" ] || skip "sway has no XWayland"

# start_in DIR VARIABLE=VALUE...: the panel in DIR in the session; sets PANEL_PID.
start_in() {
    local dir="$1"
    shift
    (cd "$dir" && in_session XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$wayland_display" "$@" \
        "${as_user[@]}" "$session/korvel") >"$dir.log" 2>&1 &
    PANEL_PID=$!
    E2E_PIDS+=("$PANEL_PID")
}

# panel_node PID: "TYPE SHELL WIDTH HEIGHT" of the process's window in sway's tree.
panel_node() {
    swaymsg_ -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("pid") == int(sys.argv[1]):
        rect = node["rect"]
        print(node["type"], node.get("shell"), rect["width"], rect["height"])
' "$1"
}

# settled_node PID EXPECTED: panel_node once it equals EXPECTED, or after 5 s.
settled_node() {
    local node i
    for i in $(seq 1 50); do
        node=$(panel_node "$1")
        [ "$node" = "$2" ] && break
        sleep 0.1
    done
    echo "$node"
}

start_in "$session/xwayland" DISPLAY="$x_display"
node=$(settled_node "$PANEL_PID" "floating_con xwayland 402 60")
check "through XWayland: a floating 402x60 window (got '$node')" \
    test "$node" = "floating_con xwayland 402 60"
check "through XWayland: nothing said on stderr" test ! -s "$session/xwayland.log"
check "through XWayland: no settings file written" test ! -e "$session/xwayland/$SETTINGS_FILE"
kill "$PANEL_PID"
wait "$PANEL_PID" 2>/dev/null || true

# Natively, where Qt's Wayland plugin is installed; without it the start
# fails with one line and status 1.
start_in "$session/native"
has_window() { [ -n "$(panel_node "$PANEL_PID")" ]; }
if wait_for has_window; then
    check "natively: an xdg_shell window" test "$(panel_node "$PANEL_PID" | cut -d' ' -f2)" = xdg_shell
    sleep 1.2 # a tick or two: the notice is given once
    check "natively: the notice, once" \
        test "$(grep -c 'up to the compositor' "$session/native.log")" -eq 1
    kill "$PANEL_PID"
    wait "$PANEL_PID" 2>/dev/null || true
else
    status=0
    wait "$PANEL_PID" || status=$?
    check "natively without Qt's Wayland plugin: status 1 (got $status)" test "$status" -eq 1
    check "natively without Qt's Wayland plugin: one line on stderr" \
        test "$(wc -l <"$session/native.log")" -eq 1
fi
check "natively: no settings file written" test ! -e "$session/native/$SETTINGS_FILE"
e2e_finish
