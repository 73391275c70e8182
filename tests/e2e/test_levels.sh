#!/usr/bin/env bash
# Window levels of the real binary beside an ordinary window, once on a bare
# X server and once under openbox: "bottom" stays below it, "top" above it
# even when it is raised and activated, "normal" has no always-on-top state
# and lets it come forward; no level moves or resizes the panel.
source "$(dirname "$0")/lib.sh"

# The other window's client id, once it is shown.
start_other_window() {
    xmessage -geometry 500x300+0+0 -name korvel_other "an ordinary window" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    OTHER_WID=$(e2e_find_window 100 --classname '^korvel_other$')
}


has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"; }
lacks_state() { ! has_state "$1" "$2"; }
is_listed() { [ -n "$(stack_position "$1")" ]; }

eventually() { # eventually COMMAND...: true within three seconds
    local i
    for i in $(seq 1 30); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The platform plugin logs X errors at debug level, turned on here.
export QT_LOGGING_RULES="qt.qpa.xcb.debug=true"
eventually_no_x_error() {
    sleep 0.5
    ! grep -q 'XCB error' "$E2E_DIR/korvel.log"
}

start_at_level() { # start_at_level LEVEL MODE
    local dir="$E2E_DIR/$2-$1"
    mkdir -p "$dir"
    printf '{"window_level": "%s", "pos_x": 120, "pos_y": 40}' "$1" >"$dir/$SETTINGS_FILE"
    check "$2: panel appears at level $1" e2e_start_korvel "$dir"
    check "$2: panel is shown at level $1" eventually is_viewable "$KORVEL_WID"
    check "$2: no X error at level $1" eventually_no_x_error
}

stop_korvel() { kill "$KORVEL_PID" 2>/dev/null || true; wait "$KORVEL_PID" 2>/dev/null || true; }

check_levels() { # check_levels MODE
    local mode="$1" geometry_at_bottom geometry

    start_at_level bottom "$mode"
    geometry_at_bottom=$(e2e_geometry "$KORVEL_WID")
    check "$mode: bottom panel is below the other window" eventually is_above "$OTHER_WID" "$KORVEL_WID"
    check "$mode: bottom panel is kept below" has_state "$KORVEL_WID" BELOW
    check "$mode: bottom panel is not on top" lacks_state "$KORVEL_WID" ABOVE
    stop_korvel

    start_at_level top "$mode"
    geometry=$(e2e_geometry "$KORVEL_WID")
    check "$mode: top keeps the position and size ($geometry)" test "$geometry" = "$geometry_at_bottom"
    check "$mode: top panel is above the other window" eventually is_above "$KORVEL_WID" "$OTHER_WID"
    check "$mode: top panel is on top" has_state "$KORVEL_WID" ABOVE
    check "$mode: top panel is not kept below" lacks_state "$KORVEL_WID" BELOW
    if wm_running; then
        xdotool windowactivate --sync "$OTHER_WID" windowraise "$OTHER_WID"
        sleep 0.3
        check "$mode: top panel stays above the raised, active window" is_above "$KORVEL_WID" "$OTHER_WID"
    fi
    stop_korvel

    start_at_level normal "$mode"
    geometry=$(e2e_geometry "$KORVEL_WID")
    check "$mode: normal keeps the position and size ($geometry)" test "$geometry" = "$geometry_at_bottom"
    sleep 0.3
    check "$mode: normal panel is not on top" lacks_state "$KORVEL_WID" ABOVE
    check "$mode: normal panel is not kept below" lacks_state "$KORVEL_WID" BELOW
    if wm_running; then
        xdotool windowactivate --sync "$OTHER_WID"
        check "$mode: the activated window comes over a normal panel" eventually is_above "$OTHER_WID" "$KORVEL_WID"
    fi
    stop_korvel
}

# The panel's live window: Qt replaces it when the stays-on-top flag changes.
panel_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null); do
        [ "$(e2e_geometry "$w" | cut -d' ' -f3-4)" = "402 60" ] && { echo "$w"; return 0; }
    done
    return 1
}

dialog_shown() { xdotool search --onlyvisible --name '^Korvel Settings$' >/dev/null 2>&1; }

stored_level() { grep -o '"window_level": "[a-z]*"' "$1/$SETTINGS_FILE" | cut -d'"' -f4; }
# stored_level_is DIR LEVEL: read anew at each call, so wait_for waits for the write.
stored_level_is() { [ "$(stored_level "$1")" = "$2" ]; }

# choose_level KEY: one arrow key on the dialog's level combo box.
choose_level() { xdotool key "$1"; sleep 0.8; }

# check_runtime_level MODE DIR LEVEL STATE SIDE: after a change in the
# dialog, LEVEL is stored, the panel holds STATE and stands on SIDE (above or
# below) of the other window, where it stood before.
check_runtime_level() {
    local mode="$1" dir="$2" level="$3" state="$4" side="$5" panel geometry
    check "$mode: level $level stored" wait_for stored_level_is "$dir" "$level"
    panel=$(panel_window)
    check "$mode: $level at run time has the $state state" has_state "$panel" "$state"
    if [ "$side" = above ]; then
        check "$mode: $level at run time is above the other window" eventually is_above "$panel" "$OTHER_WID"
    else
        check "$mode: $level at run time is below the other window" eventually is_above "$OTHER_WID" "$panel"
    fi
    geometry=$(e2e_geometry "$panel")
    check "$mode: $level at run time keeps position and size ($geometry)" test "$geometry" = "120 400 402 60"
}

# Level changes made in the settings dialog while the panel runs.
check_runtime_changes() {
    local mode="$1" dir="$E2E_DIR/$1-runtime" panel
    mkdir -p "$dir"
    # Clear of the other window, so that a "bottom" panel can be clicked.
    printf '{"window_level": "bottom", "pos_x": 120, "pos_y": 400}' >"$dir/$SETTINGS_FILE"
    check "$mode: panel appears for run-time changes" e2e_start_korvel "$dir"
    sleep 0.5
    xdotool mousemove 200 430 click 3
    sleep 0.5
    xdotool key Down Return # "Settings"
    check "$mode: settings dialog opens" eventually dialog_shown
    xdotool key ctrl+Tab Tab # the "Design" tab, then its level combo box
    sleep 0.3

    choose_level Down
    check "$mode: level normal stored" wait_for stored_level_is "$dir" normal
    panel=$(panel_window)
    check "$mode: normal at run time has no above state" lacks_state "$panel" ABOVE
    check "$mode: normal at run time has no below state" lacks_state "$panel" BELOW
    check "$mode: normal at run time is no desktop window" eval '! is_desktop_window "$panel"'

    choose_level Down
    check_runtime_level "$mode" "$dir" top ABOVE above
    choose_level Up
    choose_level Up
    check_runtime_level "$mode" "$dir" bottom BELOW below
    check "$mode: bottom at run time is a desktop window again" is_desktop_window "$(panel_window)"
    xdotool key Escape
    stop_korvel
}

e2e_start_x 800x600
check "other window appears" start_other_window
check_levels "no window manager"

check "openbox starts" e2e_start_wm
check "other window is managed" eventually is_listed "$OTHER_WID"
check_levels "openbox"
check_runtime_changes "openbox"

e2e_finish
