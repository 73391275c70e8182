# Shared helpers of the end-to-end tests. Source it; then call e2e_start_x
# and e2e_start_korvel. Everything is cleaned up on exit.
# Each test runs on its own Xvfb display in its own temporary directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x_and_wine.sh"

KORVEL_BIN="${1:?usage: $0 path/to/korvel}"
# The settings file the program reads and writes in its working directory.
SETTINGS_FILE=korvel_v12_config.json
E2E_DIR="$(mktemp -d)"
E2E_PIDS=()
E2E_FAILED=0

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; E2E_FAILED=1; }
check() { # check DESCRIPTION COMMAND...
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
e2e_finish() {
    if [ "$E2E_FAILED" -ne 0 ]; then echo "some checks failed" >&2; exit 1; fi
    echo "all checks passed"
}

# e2e_start_accessibility: a session bus with the accessibility bus on it
# (ended with the script), and Qt asked to offer its accessibility tree,
# which it otherwise does only while a screen reader is on.
e2e_start_accessibility() {
    start_accessibility_bus
    E2E_PIDS+=("$SESSION_BUS_PID")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# e2e_start_x [WxH]: an Xvfb server of its own; exports DISPLAY, and a
# runtime directory of the test's own, where the panel listens for a second
# start (click-through is refused where it cannot).
e2e_start_x() {
    start_xvfb "${1:-800x600}" "$E2E_DIR"
    E2E_PIDS+=("$XVFB_PID")
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# e2e_start_wm: openbox on the current display (for tests that need a window manager).
e2e_start_wm() {
    openbox --sm-disable >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local i
    for i in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    return 1
}

# e2e_start_korvel DIR: the binary in DIR as working directory; sets
# KORVEL_PID and KORVEL_WID (the panel's X window, once mapped).
e2e_start_korvel() {
    local dir="$1"
    (cd "$dir" && exec "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    e2e_korvel_window 100 --pid "$KORVEL_PID"
}

# e2e_find_window TRIES SEARCH...: the first visible window that
# `xdotool search SEARCH` finds, tried every 0.1 s; fails after TRIES.
e2e_find_window() {
    local tries="$1" i wid
    shift
    for i in $(seq 1 "$tries"); do
        wid=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.1
    done
    return 1
}

# e2e_korvel_window TRIES SEARCH...: sets KORVEL_WID to the panel's window,
# or shows the program's log and fails.
e2e_korvel_window() {
    KORVEL_WID=$(e2e_find_window "$@") && return 0
    echo "no window; process $(kill -0 "$KORVEL_PID" 2>/dev/null && echo running || echo gone); log:" >&2
    cat "$E2E_DIR/korvel.log" >&2
    return 1
}

# wait_for COMMAND...: retries for up to five seconds.
wait_for() {
    local i
    for i in $(seq 1 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# settings_window: the settings dialog's X window, when one is shown.
settings_window() { xdotool search --onlyvisible --name '^Korvel Settings$' 2>/dev/null | head -n 1; }

# right_click_panel: a right click a third of the way into the panel.
right_click_panel() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$KORVEL_WID")
    xdotool mousemove $((x + w / 3)) $((y + h / 2))
    sleep 0.2
    xdotool click 3
}

# Stacking and state of X windows, for the tests of the window levels.
# The panel's menu, or the dialog, shown; the dialog closed.
panel_menu_shown() { xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -vqx "$KORVEL_WID"; }
settings_shown() { [ -n "$(settings_window)" ]; }
settings_closed() { [ -z "$(settings_window)" ]; }
# open_settings_dialog: the menu by a right click on the panel, "Settings"
# in it by keyboard, and the dialog focused, its tab bar first in the
# focus chain.
open_settings_dialog() {
    right_click_panel
    check "right click opens the menu" wait_for panel_menu_shown
    xdotool key Down Return
    check "Settings opens the settings dialog" wait_for settings_shown
    xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Client windows bottom to top, as hexadecimal ids: the window manager's
# list where one runs, else the root's children, which xwininfo lists top
# first.
stack_bottom_up() {
    if wm_running; then
        xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//' | tr ',' '\n' | tr -d ' '
    else
        xwininfo -root -children | awk '$1 ~ /^0x[0-9a-f]+$/ {print $1}' | tac
    fi
}

stack_position() { # stack_position WID: 1 for the lowest window
    stack_bottom_up | grep -nx "$(printf '0x%x' "$1")" | cut -d: -f1
}

is_above() { # is_above WID_A WID_B
    local a b
    a=$(stack_position "$1"); b=$(stack_position "$2")
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

is_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
is_desktop_window() { xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DESKTOP'; }

# e2e_wait_for_file PATH: PATH exists and is not empty within 10 s.
e2e_wait_for_file() {
    local i
    for i in $(seq 1 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# e2e_geometry WID: prints "X Y W H" of the window in root coordinates.
e2e_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# wait_for_position X Y: the panel's window (KORVEL_WID) reaches X Y within a few seconds.
wait_for_position() {
    local i x y w h
    for i in $(seq 1 50); do
        read -r x y w h < <(e2e_geometry "$KORVEL_WID")
        [ "$x $y" = "$1 $2" ] && return 0
        sleep 0.1
    done
    echo "panel stands at $x $y" >&2
    return 1
}

# e2e_settled_geometry WID EXPECTED: the window's "X Y W H" once it equals
# EXPECTED (a pattern), or after 5 s whatever it is; the window is mapped
# before the panel has finished sizing and placing itself.
e2e_settled_geometry() {
    local geometry i
    for i in $(seq 1 50); do
        geometry=$(e2e_geometry "$1")
        # shellcheck disable=SC2053
        [[ "$geometry" == $2 ]] && break
        sleep 0.1
    done
    echo "$geometry"
}

# expected_settings X Y: the settings file as the panel writes it with the
# defaults and a stored position.
expected_settings() {
    printf '{\n'
    printf '    "%s": %s,\n' show_cpu true show_ram true show_disk false show_net false \
        show_bat true bg_color '"#0a0a0a"' bg_opacity 150 text_color '"#ffffff"' \
        border_radius 18 fake_glass true window_level '"bottom"' lock_position false \
        pos_x "$1" pos_y "$2" ui_scale 100 cpu_color '"#ff4d4d"' ram_color '"#00e676"' \
        disk_color '"#ff9f43"' net_color '"#17c0eb"'
    printf '    "bat_color": "#7158e2"\n}'
}
