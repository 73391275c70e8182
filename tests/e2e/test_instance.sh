#!/usr/bin/env bash
# The real binary's command line and its one panel per settings file:
# --help, --version and a refused option need no display and touch no file;
# without a display it says so in one line; a second start in the same
# directory, or --settings, opens the running panel's settings dialog and
# starts no panel, and one beside a panel that does not answer says so;
# --settings with no panel running starts one with its dialog open; a lock
# (and socket) left by a killed panel or one that cannot be made does not
# stop a start.
source "$(dirname "$0")/lib.sh"
SETTINGS=$SETTINGS_FILE
LOCK=$SETTINGS.lock

# run_headless DIR ARGS...: the binary in DIR with no display of any kind,
# QT_QPA_PLATFORM set only to $QPA, ended after $LIMIT seconds; sets RC, OUT
# and ERR.
run_headless() {
    local dir="$1"
    shift
    mkdir -p "$E2E_DIR/runtime"
    RC=0
    (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        ${QPA:+QT_QPA_PLATFORM=$QPA} XDG_RUNTIME_DIR="$E2E_DIR/runtime" timeout "${LIMIT:-20}" "$KORVEL_BIN" "$@") \
        >"$E2E_DIR/out" 2>"$E2E_DIR/err" || RC=$?
    OUT="$(cat "$E2E_DIR/out")"
    ERR="$(cat "$E2E_DIR/err")"
}
lines() { printf '%s' "$1" | grep -c '' || true; }

cli="$E2E_DIR/cli"; mkdir -p "$cli"
run_headless "$cli" --help
check "--help exits 0 (got $RC)" test "$RC" = 0
check "--help prints the usage and the settings file" \
    grep -q "$SETTINGS_FILE" <<<"$OUT"
check "--help prints nothing on stderr" test -z "$ERR"
run_headless "$cli" --version
check "--version exits 0 (got $RC)" test "$RC" = 0
check "--version prints the name and version" grep -qx 'korvel [0-9][0-9.]*' <<<"$OUT"
run_headless "$cli" --bogus
check "--bogus exits 2 (got $RC)" test "$RC" = 2
check "--bogus names the option and the usage on stderr" \
    grep -q "bogus" <<<"$ERR"
check "--bogus prints nothing on stdout" test -z "$OUT"
run_headless "$cli" -platform offscreen --help
check "--help among Qt's options exits 0" test "$RC" = 0
check "no file written by the command line" test -z "$(ls -A "$cli")"

run_headless "$cli"
check "no display: exit 1 (got $RC)" test "$RC" = 1
check "no display: one line on stderr (got $(lines "$ERR"))" test "$(lines "$ERR")" = 1
check "no display: the line names what is missing" grep -q "no X display.*no Wayland socket" <<<"$ERR"
check "no display: no advice to reinstall" bash -c '! grep -qi reinstall <<<"$1"' _ "$ERR"
check "no display: no file written" test -z "$(ls -A "$cli")"
# A display named but not there: Qt's own abort is turned into one line.
# A server may be listening without a socket file here, on its abstract
# socket alone (one started with a /tmp of its own, in a container or a
# chroot that shares the network), or be starting with its lock taken.
display_taken() {
    [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] ||
        grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
gone=99
while display_taken "$gone"; do gone=$((gone + 1)); done
RC=0
(cd "$cli" && DISPLAY=":$gone" QT_QPA_PLATFORM=xcb timeout 20 "$KORVEL_BIN") >"$E2E_DIR/out" 2>"$E2E_DIR/err" || RC=$?
ERR="$(cat "$E2E_DIR/err")"
check "display gone: exit 1 (got $RC)" test "$RC" = 1
check "display gone: one line naming it (got: $ERR)" \
    test "$ERR" = "korvel: cannot open a display: could not connect to display :$gone"
check "display gone: no file left" test -z "$(ls -A "$cli")"

# A platform that needs no display, chosen by Qt's own option or variable,
# still starts: it is running when timeout ends it.
offscreen="$E2E_DIR/offscreen"; mkdir -p "$offscreen"
LIMIT=2 run_headless "$offscreen" -platform offscreen
check "-platform offscreen starts without a display (exit $RC, 124: still running)" test "$RC" = 124
QPA=offscreen LIMIT=2 run_headless "$offscreen"
check "QT_QPA_PLATFORM=offscreen starts without a display (exit $RC)" test "$RC" = 124

e2e_start_x 800x600
# The user's runtime directory, where a running panel listens, is the test's
# own, and holds nothing yet.
export XDG_RUNTIME_DIR="$E2E_DIR/x-runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# start_panel DIR [PREFIX...]: the binary in DIR (through PREFIX), as
# e2e_start_korvel does.
start_panel() {
    local dir="$1"
    shift
    (cd "$dir" && exec "$@" "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    e2e_korvel_window 100 --pid "$KORVEL_PID"
}
# panels: how many panels show (the dialogs are of the same class).
panels() {
    local wid count=0
    for wid in $(xdotool search --onlyvisible --class korvel 2>/dev/null); do
        [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "Korvel Settings" ] || count=$((count + 1))
    done
    echo "$count"
}
# dialogs_of PID: the settings dialogs that process shows.
dialogs_of() {
    xdotool search --all --onlyvisible --pid "$1" --name '^Korvel Settings$' 2>/dev/null | grep -c . || true
}
one_dialog_of() { [ "$(dialogs_of "$1")" = 1 ]; }
no_dialog() { [ -z "$(settings_window)" ]; }
# second_start DIR [ARGS...]: a start beside a running panel; sets RC, ERR
# and MS, its time in milliseconds.
second_start() {
    local dir="$1" started
    shift
    RC=0
    started=$(date +%s%N)
    (cd "$dir" && timeout 20 "$KORVEL_BIN" "$@") >"$E2E_DIR/out" 2>"$E2E_DIR/err" || RC=$?
    MS=$(( ($(date +%s%N) - started) / 1000000 ))
    ERR="$(cat "$E2E_DIR/err")"
}
close_dialog() {
    xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
    xdotool key Escape
    wait_for no_dialog || fail "the dialog did not close"
}

work="$E2E_DIR/work"; mkdir -p "$work"
check "first panel appears" start_panel "$work"
first=$KORVEL_PID
check "it holds the lock beside the settings file" test -e "$work/$LOCK"
socket_file() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'korvel-*.socket' | head -n 1; }
has_socket() { [ -n "$(socket_file)" ]; }
check "it listens on a socket in the user's runtime directory" wait_for has_socket
check "that the user alone may use (got $(stat -c %A "$(socket_file)" 2>/dev/null))" \
    test "$(stat -c %A "$(socket_file)" 2>/dev/null)" = srwx------
second_start "$work"
echo "second start ended after $MS ms"
check "a second start exits 0 (got $RC)" test "$RC" = 0
check "answered: nothing on stderr (got: $ERR)" test -z "$ERR"
check "the running panel's settings dialog appears" wait_for one_dialog_of "$first"
check "one panel on the screen (got $(panels))" test "$(panels)" = 1
second_start "$work" --settings
check "--settings beside it exits 0, answered (got $RC: $ERR)" test "$RC:$ERR" = 0:
sleep 0.5
check "the open dialog is reused: still one (got $(dialogs_of "$first"))" one_dialog_of "$first"
close_dialog

# A client that connects and sends nothing blocks neither the panel nor
# the next second start.
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); time.sleep(10)' "$(socket_file)" &
silent=$!
E2E_PIDS+=("$silent")
sleep 0.3
second_start "$work"
check "beside a silent client, a second start is answered (got $RC: $ERR)" test "$RC:$ERR" = 0:
check "and the dialog appears" wait_for one_dialog_of "$first"
kill "$silent" 2>/dev/null || true
close_dialog

# A panel that holds the lock but does not answer (hung, or an older one):
# the second start says so after its wait and starts nothing. The request
# waits in the socket: a panel that was only slow opens its dialog late,
# as the user asked.
kill -STOP "$first"
second_start "$work"
kill -CONT "$first"
echo "second start beside a stopped panel ended after $MS ms"
check "beside a stopped panel: exit 0 (got $RC)" test "$RC" = 0
check "with one line on stderr (got: $ERR)" test "$(lines "$ERR")" = 1
check "which says the running panel did not answer" grep -q "already running.*did not answer" <<<"$ERR"
check "still one panel" test "$(panels)" = 1
check "the panel running again opens the dialog" wait_for one_dialog_of "$first"
close_dialog

# A session without a runtime directory: the panel has nowhere private to
# listen, and a second start says why it cannot reach it, at once.
bare="$E2E_DIR/bare"; mkdir -p "$bare"
check "a panel starts without a runtime directory" start_panel "$bare" env -u XDG_RUNTIME_DIR
RC=0
(cd "$bare" && env -u XDG_RUNTIME_DIR timeout 20 "$KORVEL_BIN") >"$E2E_DIR/out" 2>"$E2E_DIR/err" || RC=$?
ERR="$(cat "$E2E_DIR/err")"
check "a second start there exits 0 (got $RC)" test "$RC" = 0
check "saying the panel cannot be reached without one (got: $ERR)" \
    grep -q "already running.*cannot be reached without a runtime directory" <<<"$ERR"
check "nothing was left in /tmp for it" test -z "$(find /tmp -maxdepth 1 -name 'korvel-*.socket' -newer "$bare" 2>/dev/null)"
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true
KORVEL_PID=$first

# The move of the running panel stays in its file; before the lock, the
# second panel's first click wrote its own position back over it.
xdotool mousemove 220 70 && sleep 0.3 && xdotool mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $((220 + 20 * step)) $((70 + 16 * step)); sleep 0.05; done
xdotool mouseup 1
check "the drop is stored" e2e_wait_for_file "$work/$SETTINGS"
sleep 0.3
second_start "$work"
check "a second start after the move opens the dialog" wait_for one_dialog_of "$first"
close_dialog
xdotool mousemove 220 70 && sleep 0.3 && xdotool click 1
sleep 0.5
check "the moved position is kept" grep -q '"pos_x": 299' "$work/$SETTINGS"
check "still one panel" test "$(panels)" = 1

# A panel killed outright leaves its lock; the next start takes it over.
kill -9 "$first"; wait "$first" 2>/dev/null || true
check "the killed panel's lock is left behind" test -e "$work/$LOCK"
check "a start after kill -9 shows the panel" start_panel "$work"
check "where it was dropped" grep -q '"pos_x": 299' "$work/$SETTINGS"
check "it takes over the socket the killed one left" test "$(find "$XDG_RUNTIME_DIR" -type s | wc -l)" = 1
second_start "$work"
check "and answers a second start (got $RC: $ERR)" test "$RC:$ERR" = 0:
check "with its dialog" wait_for one_dialog_of "$KORVEL_PID"
close_dialog
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

# --settings with no panel running: a panel starts, its dialog open.
fresh="$E2E_DIR/fresh"; mkdir -p "$fresh"
(cd "$fresh" && exec "$KORVEL_BIN" --settings) >"$E2E_DIR/korvel.log" 2>&1 &
KORVEL_PID=$!
E2E_PIDS+=("$KORVEL_PID")
check "--settings with no panel running starts the panel" e2e_korvel_window 100 --pid "$KORVEL_PID"
check "with its settings dialog open" wait_for one_dialog_of "$KORVEL_PID"
check "and writes no settings file for that" test ! -e "$fresh/$SETTINGS"
close_dialog
fresh_pid=$KORVEL_PID
fresh_wid=$KORVEL_WID

# A second start while the panel's menu is open: the menu goes, the dialog
# comes.
right_click_panel
check "the menu opens" wait_for panel_menu_shown
second_start "$fresh"
check "a second start while the menu is open is answered (got $RC: $ERR)" test "$RC:$ERR" = 0:
check "it opens the dialog" wait_for one_dialog_of "$fresh_pid"
menu_gone() { [ "$(xdotool search --onlyvisible --pid "$fresh_pid" 2>/dev/null | grep -vx "$fresh_wid" | grep -c .)" = 1 ]; }
check "and the menu is gone" wait_for menu_gone
close_dialog

other="$E2E_DIR/other"; mkdir -p "$other"
check "another directory has a panel of its own" start_panel "$other"
check "two panels on the screen (got $(panels))" test "$(panels)" = 2
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

# A directory where no lock can be made or taken over: made read-only by a
# bind mount in a mount namespace of its own when root (who may write
# anywhere else).
for left_behind in "no lock" "a killed panel's lock"; do
    readonly_dir="$(mktemp -d "$E2E_DIR/readonly.XXXX")"
    [ "$left_behind" = "no lock" ] || printf '999999999\nkorvel\n\n' >"$readonly_dir/$LOCK"
    if [ "$(id -u)" = 0 ]; then
        check "a read-only directory with $left_behind does not stop the panel" \
            start_panel "$readonly_dir" \
            unshare -m sh -c 'mount --bind -o ro "$PWD" "$PWD" && cd "$PWD" && exec "$0"'
    else
        chmod a-w "$readonly_dir"
        check "a read-only directory with $left_behind does not stop the panel" \
            start_panel "$readonly_dir"
        chmod u+w "$readonly_dir"
    fi
    kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true
done

# Under a window manager, with another window in front and focused: the
# dialog that a second start opens comes above it, with the keyboard.
check "openbox starts" e2e_start_wm
xlogo -geometry 500x400+100+50 &
E2E_PIDS+=($!)
other_wid=$(e2e_find_window 50 --name '^xlogo$') || other_wid=""
check "another window is in front" test -n "$other_wid"
xdotool windowactivate --sync "$other_wid" 2>/dev/null || true
second_start "$fresh"
check "beside openbox, a second start is answered (got $RC: $ERR)" test "$RC:$ERR" = 0:
check "the dialog opens" wait_for one_dialog_of "$fresh_pid"
dialog_focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(settings_window)" ]; }
check "it has the keyboard" wait_for dialog_focused
check "it stands above the other window" is_above "$(settings_window)" "$other_wid"
# The open dialog sent behind the other window: the next second start
# brings that same dialog back to the front.
dialog_wid=$(settings_window)
xdotool windowactivate --sync "$other_wid" 2>/dev/null || true
check "the other window is in front again" wait_for is_above "$other_wid" "$dialog_wid"
second_start "$fresh" --settings
check "a further start is answered (got $RC: $ERR)" test "$RC:$ERR" = 0:
check "the same dialog comes above the other window" wait_for is_above "$dialog_wid" "$other_wid"
check "with the keyboard" wait_for dialog_focused
check "still the one dialog" test "$(settings_window)" = "$dialog_wid"

e2e_finish
