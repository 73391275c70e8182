# The checks of a Wayland desktop session that places and stacks X11
# windows as they ask: source it once DISPLAY names the session's XWayland
# and WAYLAND_DISPLAY its socket. A panel at "top" and one at "bottom", each
# stored at (50, 40), come up at 402x60 there, and hold their level against
# an ordinary window that covers them and is brought to the front.

wait_for wm_running || skip "the compositor manages no X windows"
xmessage -geometry 500x300+0+0 -name korvel_other "an ordinary window" >/dev/null 2>&1 &
E2E_PIDS+=($!)
OTHER_WID=$(e2e_find_window 100 --classname korvel_other) || { fail "other window appears"; e2e_finish; }

is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"; }

# session_panel LEVEL
session_panel() {
    local level="$1" dir pid wid x y width height
    dir="$(session_dir "$level")"
    printf '{"pos_x": 50, "pos_y": 40, "window_level": "%s"}' "$level" >"$dir/$SETTINGS_FILE"
    cp "$dir/$SETTINGS_FILE" "$dir.before"
    (cd "$dir" && in_session XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
        DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" "${AS_USER[@]}" "$SESSION/korvel") \
        >"$dir.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    if ! wid=$(e2e_find_window 100 --pid "$pid"); then
        fail "$level: a window through XWayland"
        cat "$dir.log" >&2
        return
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
