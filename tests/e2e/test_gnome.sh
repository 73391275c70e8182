#!/usr/bin/env bash
# A GNOME Wayland session: headless mutter with XWayland. Started there
# without a chosen Qt platform, the panel goes through XWayland: a window of
# its own size at its stored place, and its level holds against an ordinary
# window that covers it ("top" above it, "bottom" below it). Skipped (exit
# 77) where mutter cannot start.
source "$(dirname "$0")/lib.sh"
SKIP=77
skip() { echo "SKIP: $*"; exit "$SKIP"; }

for tool in mutter dbus-run-session Xwayland setpriv xdotool xwininfo xprop xmessage; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
source "$(dirname "$0")/session_user.sh"
session_begin

(cd "$SESSION" && in_session "${AS_USER[@]}" dbus-run-session -- \
    mutter --wayland --headless --virtual-monitor 800x600) >"$SESSION/mutter.log" 2>&1 &
E2E_PIDS+=($!)
# mutter names its XWayland display and writes the cookie for it.
x_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$SESSION/mutter.log"; }
x_cookie() { compgen -G "$SESSION/run/.mutter-Xwaylandauth.*" | head -n 1; }
if ! wait_for x_display >/dev/null || ! wait_for x_cookie >/dev/null; then
    tail -n 5 "$SESSION/mutter.log"
    skip "mutter does not start here with XWayland"
fi
export DISPLAY="$(x_display)" XAUTHORITY="$(x_cookie)"
wayland_display=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$SESSION/mutter.log")
wait_for wm_running || skip "mutter manages no X windows"

# An ordinary window over the place where the panels will stand.
xmessage -geometry 500x300+0+0 -name korvel_other "an ordinary window" >/dev/null 2>&1 &
E2E_PIDS+=($!)
OTHER_WID=$(e2e_find_window 100 --classname korvel_other) || { fail "other window appears"; e2e_finish; }

is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"; }

# session_panel LEVEL: a panel at the stored place (50, 40) at LEVEL; checks
# its window and its place among the windows.
session_panel() {
    local level="$1" dir pid wid x y width height
    dir="$(session_dir "$level")"
    printf '{"pos_x": 50, "pos_y": 40, "window_level": "%s"}' "$level" >"$dir/$SETTINGS_FILE"
    cp "$dir/$SETTINGS_FILE" "$dir.before"
    (cd "$dir" && in_session XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$wayland_display" DISPLAY="$DISPLAY" \
        XAUTHORITY="$XAUTHORITY" "${AS_USER[@]}" "$SESSION/korvel") >"$dir.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    if ! wid=$(e2e_find_window 100 --pid "$pid"); then
        fail "$level: a window through XWayland"; cat "$dir.log" >&2; return
    fi
    read -r x y width height < <(e2e_settled_geometry "$wid" "50 40 402 60")
    check "$level: 402x60 at the stored place (${width}x$height at $x,$y)" \
        test "$x $y ${width}x$height" = "50 40 402x60"
    # The ordinary window brought to the front, as a click on it would.
    xdotool windowactivate "$OTHER_WID" 2>/dev/null || true
    wait_for is_active "$OTHER_WID" || fail "$level: the ordinary window is activated"
    if [ "$level" = top ]; then
        check "top: above the ordinary window" wait_for is_above "$wid" "$OTHER_WID"
    else
        check "bottom: below the ordinary window" wait_for is_above "$OTHER_WID" "$wid"
    fi
    check "$level: nothing said on stderr" test ! -s "$dir.log"
    check "$level: settings file as it was" cmp -s "$dir/$SETTINGS_FILE" "$dir.before"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

session_panel top
session_panel bottom
e2e_finish
