#!/usr/bin/env bash
# The cross-built korvel.exe under Wine on an X server of its own: it starts
# in an empty folder, shows its panel where a first start puts it, writes
# nothing at start-up, and a click on the panel leaves a settings file with
# Windows line ends holding the stored position, and a second start in its
# folder opens its settings dialog over a named pipe; with the temperature, GPU
# and disk activity modules on it runs on and leaves the file alone, and a
# details card opens on a block, lists programs (Wine's own) and closes;
# at a low CPU alert level its CPU block shows the alert look and it runs
# on; in Japanese its menu and dialog are; with notices on its icon is in
# the notification area, the alert comes as a balloon from it and either
# button on it opens the panel's menu, with them off no icon shows; with
# clicks passing through it runs on with a transparent, layered window; at
# 144 DPI it is 1.5 times as large.
# Usage: test_windows_exe.sh path/to/korvel-windows/korvel.exe
source "$(dirname "$0")/lib.sh"
WINE_RUN="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine_run.sh"
SETTINGS=$SETTINGS_FILE

e2e_start_x 800x600
# That names the Linux platform plugin, and wine_run.sh passes Qt's
# variables on: Qt for Windows must pick its own.
unset QT_QPA_PLATFORM
export KORVEL_WINE_GRAPHICS=x11
# The DPI check writes the prefix's registry: a prefix of this script's own
# unless the caller gives one.
[ -n "${WINEPREFIX:-}" ] || make_wine_prefix "$E2E_DIR"
# Wine's desktop process belongs to the display it was started on.
wineserver -k >/dev/null 2>&1 || true

# start_exe DIR: korvel.exe with DIR as working directory; sets KORVEL_PID
# and KORVEL_WID. Wine names the window's class after the executable.
start_exe() {
    (cd "$1" && exec "$WINE_RUN" "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    e2e_korvel_window 300 --class '^korvel'
}

dir="$E2E_DIR/folder"; mkdir -p "$dir"
started=$(date +%s%N)
check "korvel.exe shows its window" start_exe "$dir"
echo "window after $(( ($(date +%s%N) - started) / 1000000 )) ms"
geometry=$(e2e_settled_geometry "$KORVEL_WID" "199 40 402 60")
echo "window: $geometry"
check "the panel is 402x60 at 199 40" test "$geometry" = "199 40 402 60"
sleep 1
check "nothing but the panel's lock is written at start-up" \
    test -z "$(ls -A "$dir" | grep -vxF "$SETTINGS.lock")"

xdotool mousemove 220 70
sleep 0.3
xdotool click 1
check "a click stores the position" e2e_wait_for_file "$dir/$SETTINGS"
sleep 0.5
expected_settings 199 40 | sed 's/$/\r/' | head -c -1 >"$E2E_DIR/expected.json"
check "the file holds the defaults and the position, with CRLF line ends" \
    cmp "$E2E_DIR/expected.json" "$dir/$SETTINGS"
status=0
(cd "$dir" && timeout 60 "$WINE_RUN" "$KORVEL_BIN") >"$E2E_DIR/second.log" 2>&1 || status=$?
check "a second start in the same folder exits 0 (got $status)" test "$status" = 0
check "and the running panel's settings dialog opens" wait_for settings_shown
xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
xdotool key Escape
check "Escape closes it, the panel runs on" wait_for settings_closed
check "the file is as it was" cmp "$E2E_DIR/expected.json" "$dir/$SETTINGS"

# The wrapper's process is not korvel.exe itself: end every Wine process,
# and let the first panel's window go before the next one is looked for.
kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
first_gone() { ! xdotool search --onlyvisible --class '^korvel' >/dev/null 2>&1; }
for _ in $(seq 1 100); do first_gone && break; sleep 0.1; done
check "the first panel's window is gone" first_gone

# At 70 % the gear is a pixel taller than the row leaves it; the panel keeps
# the width formula's size all the same, also while the pointer shows the
# gear. A value the JSON library cannot hold as written (a lone surrogate, a
# number past the double range) is read and kept through a rewrite.
odd="$E2E_DIR/odd"; mkdir -p "$odd"
printf '{"ui_scale": 70, "extra": "a\\ud800b", "big": 1e400}' >"$odd/$SETTINGS"
check "korvel.exe starts at 70 %" start_exe "$odd"
geometry=$(e2e_settled_geometry "$KORVEL_WID" "259 28 282 42")
check "the panel is 282x42 at 259 28 (got $geometry)" test "$geometry" = "259 28 282 42"
xdotool mousemove 500 50
sleep 1
geometry=$(e2e_settled_geometry "$KORVEL_WID" "259 28 282 42")
check "the gear shown keeps it 282x42 (got $geometry)" test "$geometry" = "259 28 282 42"
xdotool mousemove 300 50
sleep 0.3
xdotool click 1
sleep 1
expected_settings 259 28 | sed -e 's/"ui_scale": 100/"ui_scale": 70/' \
    -e 's/"bat_color": "#7158e2"$/"bat_color": "#7158e2",\n    "extra": "a\\ud800b",\n    "big": 1.7976931348623157e+308/' |
    sed 's/$/\r/' | head -c -1 >"$E2E_DIR/expected-odd.json"
check "the file keeps the other values, the surrogate and the largest double" \
    cmp "$E2E_DIR/expected-odd.json" "$odd/$SETTINGS"

kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
for _ in $(seq 1 100); do first_gone && break; sleep 0.1; done

# The temperature, GPU and disk activity modules on: Wine offers neither
# thermal zones, GPU statistics nor disk counters, and korvel.exe shows
# their three blocks ("--") beside the three and keeps running over several
# ticks without touching the file; its
# details card opens and closes. Wine's crash dialog is off, so that a
# crash ends the process instead of waiting on a dialog.
"$WINE_RUN" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
sensors="$E2E_DIR/sensors"; mkdir -p "$sensors"
expected_settings 199 40 | sed 's/"bat_color": "#7158e2"$/"bat_color": "#7158e2",\n    "show_temp": true,\n    "show_gpu": true,\n    "show_io": true/' \
    >"$sensors/$SETTINGS"
cp "$sensors/$SETTINGS" "$E2E_DIR/sensors-before.json"
check "korvel.exe starts with the temperature, GPU and disk activity modules on" start_exe "$sensors"
geometry=$(e2e_settled_geometry "$KORVEL_WID" "199 40 785 60")
check "three more blocks: 785x60 at 199 40 (got $geometry)" test "$geometry" = "199 40 785 60"
sleep 4
check "korvel.exe still runs after several ticks" kill -0 "$KORVEL_PID"
check "its panel is still shown" e2e_find_window 10 --class '^korvel'

# The details card: the pointer rests on the CPU block (20 pixels into the
# pill) and a card opens below it, lined up with the block; the pointer
# leaves and it goes. The panel stays where and as large as it was.
card_window() {
    xdotool search --onlyvisible --class '^korvel' 2>/dev/null | grep -vx "$KORVEL_WID" | head -n 1
}
has_card() { [ -n "$(card_window)" ]; }
no_card() { [ -z "$(card_window)" ]; }
xdotool mousemove 240 70
sleep 0.2
xdotool mousemove 245 72
check "resting on the CPU block opens the details card" wait_for has_card
card_at=$(e2e_geometry "$(card_window)" | cut -d' ' -f1,2)
check "the card lines up with the block below the pill (got $card_at)" test "$card_at" = "219 106"
# The programs' figures stand flush right in the card's lower half, one
# band of light text a row (Wine runs five programs at least).
figure_rows() {
    local w h
    read -r w h < <(xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    xwd -id "$1" -silent | convert xwd:- -crop "30x$((h / 2 - 12))+$((w - 40))+$((h / 2))" +repage \
        -colorspace gray -threshold 50% -scale "1x$((h / 2 - 12))!" -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 { lit = ($3 + 0) > 0; if (lit && !was) bands++; was = lit } END { print bands + 0 }'
}
five_programs() { [ "$(figure_rows "$(card_window)")" -eq 5 ]; }
check "the CPU card lists five programs" wait_for five_programs
sleep 2
check "korvel.exe runs on with the card open" kill -0 "$KORVEL_PID"
xdotool mousemove 600 400
check "the pointer leaves: the card is gone" wait_for no_card
geometry=$(e2e_geometry "$KORVEL_WID")
check "the panel stays 785x60 at 199 40 (got $geometry)" test "$geometry" = "199 40 785 60"
check "the file is unchanged, byte for byte" cmp "$E2E_DIR/sensors-before.json" "$sensors/$SETTINGS"
kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
for _ in $(seq 1 100); do first_gone && break; sleep 0.1; done

# The CPU alert at 1 % with no sustain time: the CPU block takes the alert
# colour's tint (plainly red pixels over most of the block, 20 pixels into
# the pill) and korvel.exe runs on over several ticks. A busy loop of the
# test's own keeps the machine's figure above the level.
alert="$E2E_DIR/alert"; mkdir -p "$alert"
expected_settings 199 40 | sed 's/"bat_color": "#7158e2"$/"bat_color": "#7158e2",\n    "cpu_alert_level": 1,\n    "cpu_alert_seconds": 0/' \
    >"$alert/$SETTINGS"
nice -n 19 sh -c 'while :; do :; done' &
busy_pid=$!
E2E_PIDS+=("$busy_pid")
red_share() {
    xwd -root -silent | convert xwd:- -crop 90x44+219+48 +repage \
        -fx '(r > g + 0.2 && r > b + 0.2) ? 1 : 0' -format '%[fx:round(100*mean)]' info:
}
tinted() { [ "$(red_share)" -ge 60 ]; }
check "korvel.exe starts with a low CPU alert level" start_exe "$alert"
e2e_settled_geometry "$KORVEL_WID" "199 40 402 60" >/dev/null
check "the CPU block shows the alert look" wait_for tinted
echo "CPU block in alert: $(red_share) % red"
sleep 3
check "korvel.exe keeps running in alert" kill -0 "$KORVEL_PID"
check "its block still shows the look" tinted
kill "$busy_pid" 2>/dev/null || true
kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
for _ in $(seq 1 100); do first_gone && break; sleep 0.1; done

# "language": "ja": the menu shows other texts than the English one (its
# picture differs; the entries' words are in no X property), and the
# dialog opened from its first entry has the Japanese title of
# translations/korvel_ja.ts; the panel keeps running.
other_window() {
    xdotool search --onlyvisible --class '^korvel' 2>/dev/null | grep -vx "$KORVEL_WID" | head -n 1
}
has_other() { [ -n "$(other_window)" ]; }
no_other() { [ -z "$(other_window)" ]; }
# menu_picture DIR FILE: starts korvel.exe in DIR, opens its menu and keeps
# its picture in FILE, then the first entry by keyboard.
menu_picture() {
    start_exe "$1" || return 1
    e2e_settled_geometry "$KORVEL_WID" "199 40 402 60" >/dev/null
    # Wine takes a click that quick for no click at all.
    xdotool mousemove 330 70
    sleep 0.5
    xdotool mousedown 3
    sleep 0.2
    xdotool mouseup 3
    wait_for has_other || return 1
    sleep 0.5
    import -window "$(other_window)" "$2" 2>/dev/null
    xdotool key Down Return
}
end_exe() {
    kill "$KORVEL_PID" 2>/dev/null || true
    wineserver -k >/dev/null 2>&1 || true
    wait "$KORVEL_PID" 2>/dev/null || true
    for _ in $(seq 1 100); do first_gone && break; sleep 0.1; done
}
ts_translation() { # ts_translation CONTEXT SOURCE: the Japanese of SOURCE
    awk -v context="<name>$1</name>" -v source="<source>$2</source>" '
        index($0, "<name>") { here = index($0, context) > 0 }
        here && index($0, source) { found = 1 }
        found && index($0, "<translation") {
            sub(/^ *<translation[^>]*>/, ""); sub(/<\/translation>.*/, ""); print; exit
        }' "$(dirname "$0")/../../translations/korvel_ja.ts"
}
english="$E2E_DIR/english"; mkdir -p "$english"
check "english: the menu opens" menu_picture "$english" "$E2E_DIR/menu-en.png"
end_exe
japanese="$E2E_DIR/japanese"; mkdir -p "$japanese"
expected_settings 199 40 | sed 's/"bat_color": "#7158e2"$/"bat_color": "#7158e2",\n    "language": "ja"/' \
    >"$japanese/$SETTINGS"
check "ja: the menu opens" menu_picture "$japanese" "$E2E_DIR/menu-ja.png"
menus_differ() {
    [ -s "$E2E_DIR/menu-en.png" ] && [ -s "$E2E_DIR/menu-ja.png" ] || return 1
    [ "$(identify -format '%wx%h' "$E2E_DIR/menu-en.png")" != "$(identify -format '%wx%h' "$E2E_DIR/menu-ja.png")" ] ||
        [ "$(compare -metric AE "$E2E_DIR/menu-en.png" "$E2E_DIR/menu-ja.png" null: 2>&1 || true)" != 0 ]
}
check "ja: the menu's texts are not the English ones" menus_differ
title="$(ts_translation SettingsDialog "Korvel Settings")"
japanese_dialog() { [ -n "$title" ] && xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; }
check "ja: its first entry opens the dialog, titled \"$title\"" wait_for japanese_dialog
xdotool key Escape
sleep 3
check "ja: korvel.exe keeps running" kill -0 "$KORVEL_PID"
end_exe

# Notices on the desktop with forced RAM and CPU alerts, RAM's at once and
# CPU's three seconds later: Wine's explorer, with no X tray of another
# program's to dock in, shows the notification area as a window of its own,
# "Wine System Tray", while an icon is in it; Korvel's icon there is its
# dark pill, each alert comes as a balloon from it, CPU's in place of RAM's
# (never two at once), and either button on it opens the panel's menu at
# the pointer. Without "alert_notify" no icon shows, alerts or not.
notify_settings() { # notify_settings DIR TRUTH
    mkdir -p "$1"
    expected_settings 199 40 | sed 's/"bat_color": "#7158e2"$/"bat_color": "#7158e2",\n    "cpu_alert_level": 1,\n    "cpu_alert_seconds": 3,\n    "ram_alert_level": 1,\n    "ram_alert_seconds": 0,\n    "alert_notify": '"$2"'/' \
        >"$1/$SETTINGS"
}
tray_window() { xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1; }
has_tray() { [ -n "$(tray_window)" ]; }
pill_pixels() { # the tray's pixels of the pill's body colour, #262b35
    xwd -id "$(tray_window)" -silent | convert xwd:- txt:- | grep -ci '#262B35' || true
}
balloon_windows() {
    xdotool search --onlyvisible --class '^explorer' 2>/dev/null | grep -vx "$(tray_window)" || true
}
balloon_window() { balloon_windows | head -n 1; }
has_balloon() { [ -n "$(balloon_window)" ]; }
# click_tray_icon BUTTON: the icon is the tray's first, at its left end.
click_tray_icon() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$(tray_window)")
    xdotool mousemove $((x + 8)) $((y + h / 2))
    sleep 0.5
    xdotool mousedown "$1"
    sleep 0.2
    xdotool mouseup "$1"
}
menu_at_pointer() {
    local at pointer
    at=$(e2e_geometry "$(other_window)" | cut -d' ' -f1,2)
    pointer=$(xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
    echo "menu at $at, pointer at $pointer"
    test "$at" = "$pointer"
}
nice -n 19 sh -c 'while :; do :; done' &
busy_pid=$!
E2E_PIDS+=("$busy_pid")
notify_settings "$E2E_DIR/notify" true
check "notify: korvel.exe starts with notices on" start_exe "$E2E_DIR/notify"
check "notify: the notification area shows" wait_for has_tray
check "notify: Korvel's pill is in it ($(pill_pixels) pixels)" test "$(pill_pixels)" -ge 10
check "notify: RAM's alert comes as a balloon" wait_for has_balloon
# Over the next seconds: the number of balloons shown at once, at most, and
# the different pictures they show.
most=0
for _ in $(seq 1 16); do
    shown=$(balloon_windows | wc -l)
    [ "$shown" -gt "$most" ] && most=$shown
    [ "$shown" -eq 1 ] && import -window "$(balloon_window)" rgb:- 2>/dev/null | md5sum >>"$E2E_DIR/balloons"
    sleep 0.5
done
pictures=$(sort -u "$E2E_DIR/balloons" | wc -l)
check "notify: then CPU's, in its place (pictures $pictures, at once at most $most)" \
    test "$pictures" -ge 2 -a "$most" -eq 1
check "notify: korvel.exe keeps running after the alerts" kill -0 "$KORVEL_PID"
check "notify: its icon is still shown" has_tray
for button in 3 1; do
    click_tray_icon "$button"
    check "notify: button $button on the icon opens the panel menu" wait_for has_other
    check "notify: at the pointer" menu_at_pointer
    xdotool key Escape
    check "notify: Escape closes the menu" wait_for no_other
done
check "notify: korvel.exe runs on" kill -0 "$KORVEL_PID"
end_exe
notify_settings "$E2E_DIR/quiet" false
check "quiet: korvel.exe starts with notices off" start_exe "$E2E_DIR/quiet"
e2e_settled_geometry "$KORVEL_WID" "199 40 402 60" >/dev/null
sleep 4
check "quiet: korvel.exe runs in alert" kill -0 "$KORVEL_PID"
check "quiet: no notification-area icon, no balloon" test -z "$(tray_window)$(balloon_window)"
kill "$busy_pid" 2>/dev/null || true
end_exe

# set_dpi DPI: the prefix's display DPI, read when Wine starts its session.
set_dpi() {
    "$WINE_RUN" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1
    wineserver -k >/dev/null 2>&1 || true
}

# At 144 DPI (150 %) the window is 1.5 times the panel's size, centred by the
# same rule in device-independent pixels (the 800x600 screen is 533 wide:
# x = 65, 98 device pixels), and Qt has made the process per-monitor DPI
# aware. Wine 8 knows no per-monitor v2 context, so Qt takes v1 there.
# Clicks passing through: korvel.exe runs on, its window transparent and
# layered, as a probe of the test's own reads it.
through="$E2E_DIR/through"; mkdir -p "$through"
expected_settings 199 40 | sed 's/"bat_color": "#7158e2"$/"bat_color": "#7158e2",\n    "click_through": true/' \
    >"$through/$SETTINGS"
x86_64-w64-mingw32-gcc -municode -O1 -o "$E2E_DIR/style_probe.exe" "$(dirname "$0")/window_style_probe.c"
check "click-through: korvel.exe shows its window" start_exe "$through"
sleep 2
check "click-through: korvel.exe keeps running" kill -0 "$KORVEL_PID"
styles=$("$WINE_RUN" "$E2E_DIR/style_probe.exe" korvel.exe 2>/dev/null || true)
check "click-through: its window is transparent and layered ($styles)" \
    grep -q " transparent layered" <<<"$styles"
end_exe

set_dpi 144
hidpi="$E2E_DIR/hidpi"; mkdir -p "$hidpi"
export QT_LOGGING_RULES=qt.qpa.windows.debug=true QT_FORCE_STDERR_LOGGING=1
check "korvel.exe starts at 144 DPI" start_exe "$hidpi"
unset QT_LOGGING_RULES QT_FORCE_STDERR_LOGGING
geometry=$(e2e_settled_geometry "$KORVEL_WID" "98 60 603 90")
check "at 144 DPI the panel is 603x90 at 98 60 (got $geometry)" test "$geometry" = "98 60 603 90"
check "the process is per-monitor DPI aware" grep -qE \
    "PER_MONITOR_AWARE_V2|effective process DPI awareness= 2" "$E2E_DIR/korvel.log"
kill "$KORVEL_PID" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true
wait "$KORVEL_PID" 2>/dev/null || true
set_dpi 96
e2e_finish
