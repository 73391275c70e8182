#!/usr/bin/env bash
# "Start Korvel when I sign in" on the real binary: ticked by keyboard in
# the dialog, the XDG autostart entry appears under $XDG_CONFIG_HOME; its
# command, run as a desktop runs it (in its Path, in a clean environment),
# starts a panel in the first panel's directory, whose dialog shows the box
# ticked; unticked there, the entry is gone. A read-only configuration
# directory gives a message in the dialog and no crash. The settings file is
# never touched.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600
e2e_start_accessibility

export XDG_CONFIG_HOME="$E2E_DIR/config"
entry="$XDG_CONFIG_HOME/autostart/korvel.desktop"
dir="$E2E_DIR/panel"; mkdir -p "$dir"
printf '{"show_net": true}' >"$dir/$SETTINGS_FILE"
cp "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"

has_menu() { xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -vqx "$KORVEL_WID"; }
has_dialog() { [ -n "$(settings_window)" ]; }
no_dialog() { [ -z "$(settings_window)" ]; }
ended() { ! kill -0 "$KORVEL_PID" 2>/dev/null; }

# design_tab_box: opens the dialog and moves the focus to the sign-in box:
# from the tab bar to the Design tab, then past the level, the glass,
# the lock, click-through, full-screen hiding and the details switch.
design_tab_box() {
    right_click_panel
    wait_for has_menu || return 1
    xdotool key Down Return
    wait_for has_dialog || return 1
    xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
    xdotool key Right Tab Tab Tab Tab Tab Tab Tab
}

check "panel window appears" e2e_start_korvel "$dir"
check "the dialog opens" design_tab_box
xdotool key space
check "ticked: the autostart entry appears" wait_for test -s "$entry"
check "the entry starts this binary" grep -qx "Exec=$KORVEL_BIN" "$entry"
check "in the panel's directory" grep -qx "Path=$dir" "$entry"
check "switched on for GNOME too" grep -qx "X-GNOME-Autostart-enabled=true" "$entry"
xdotool key Escape
check "Escape closes the dialog" wait_for no_dialog
right_click_panel
wait_for has_menu && xdotool key Down Down Return
check "Exit ends the first panel" wait_for ended

# As a desktop starts it at sign-in: the command in the entry's Path, with
# nothing of this shell's environment but the display, the config home, the
# runtime directory and the session's locale.
command=$(sed -n 's/^Exec=//p' "$entry")
path=$(sed -n 's/^Path=//p' "$entry")
(cd "$path" && exec env -i PATH=/usr/bin:/bin HOME="$E2E_DIR" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "$command") >"$E2E_DIR/korvel.log" 2>&1 &
KORVEL_PID=$!
E2E_PIDS+=("$KORVEL_PID")
check "the entry's command starts a panel" e2e_korvel_window 100 --pid "$KORVEL_PID"
check "in the first panel's directory" test "$(readlink "/proc/$KORVEL_PID/cwd")" = "$dir"
read -r _ _ width height < <(e2e_settled_geometry "$KORVEL_WID" "* * 563 60")
check "with its settings: four blocks (${width}x$height)" test "${width}x$height" = 563x60
check "the dialog opens again" design_tab_box
xdotool key space
check "unticked: the entry is gone" wait_for test ! -e "$entry"
xdotool key Escape
wait_for no_dialog || true
kill "$KORVEL_PID"
wait "$KORVEL_PID" 2>/dev/null || true
check "the settings file was never touched" cmp -s "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"

# A read-only configuration directory: the box stays unticked and says why.
if unshare -m true 2>/dev/null; then
    mkdir -p "$XDG_CONFIG_HOME"
    (cd "$dir" && exec unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
        exec "$2"' sh "$XDG_CONFIG_HOME" "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    check "read-only: panel window appears" e2e_korvel_window 100 --pid "$KORVEL_PID"
    check "read-only: the dialog opens" design_tab_box
    xdotool key space
    sleep 0.5
    check "read-only: no entry" test ! -e "$entry"
    timeout 60 /usr/bin/python3 "$(dirname "$0")/read_texts.py" >"$E2E_DIR/texts" || true
    check "read-only: the dialog says why" grep -q 'Read-only file system' "$E2E_DIR/texts"
    check "read-only: still running" kill -0 "$KORVEL_PID"
    check "read-only: the settings file untouched" cmp -s "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"
else
    echo "note: no mount namespace here; the read-only case is left to the unit tests"
fi
e2e_finish
