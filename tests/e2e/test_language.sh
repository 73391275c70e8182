#!/usr/bin/env bash
# The panel in the user's language, read over AT-SPI as a screen reader
# reads it: with LANG=de_DE.UTF-8 the menu says "Einstellungen" and
# "Beenden" and the dialog's tabs are German; with LANG=C every text is the
# English of the sources; in the open dialog, "Français" chosen by
# keyboard turns the dialog French at once, and the file becomes the
# twenty settings and then "language": "fr".
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600
e2e_start_accessibility
unset LANGUAGE LC_ALL LC_MESSAGES

has_popup() { [ -n "$(xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null | grep -vx "$KORVEL_WID")" ]; }
no_popup() { ! has_popup; }
ended() { ! kill -0 "$KORVEL_PID" 2>/dev/null; }

# read_texts FILE: every text the panel's windows show now, "ROLE|NAME|...".
read_texts() { timeout 60 /usr/bin/python3 "$(dirname "$0")/read_texts.py" >"$1"; }

# read_menu FILE: the open menu's entries as the focus goes down them. A
# popup is no part of the application's tree: a screen reader hears of it
# as its entries take the focus. Leaves the focus on the last entry.
read_menu() {
    local heard="$1.heard" reader
    timeout 30 /usr/bin/python3 "$(dirname "$0")/read_focus.py" 2 20 >"$heard" &
    reader=$!
    local i
    for i in $(seq 1 100); do grep -q '^ready$' "$heard" && break; sleep 0.1; done
    xdotool key Down
    sleep 0.3
    xdotool key Down
    wait "$reader" 2>/dev/null || true
    grep -v '^ready$' "$heard" >"$1" || true
}

# start_in LANG DIR: the panel in DIR with only LANG saying the language.
start_in() {
    local lang="$1" dir="$2"
    (cd "$dir" && LANG="$lang" exec "$KORVEL_BIN") >"$E2E_DIR/korvel.log" 2>&1 &
    KORVEL_PID=$!
    E2E_PIDS+=("$KORVEL_PID")
    e2e_korvel_window 100 --pid "$KORVEL_PID"
}

# shows_texts FILE TEXT...: each TEXT names a part (of any role: AT-SPI's
# names for roles differ between its versions).
shows_texts() {
    local file="$1" text
    shift
    for text in "$@"; do
        cut -d'|' -f2 "$file" | grep -qxF "$text" ||
            { echo "no \"$text\" in:" >&2; cat "$file" >&2; return 1; }
    done
}

# menu_and_dialog NAME LANG MENU_SETTINGS MENU_EXIT TAB...: the menu's two
# entries, then (Settings by keyboard) the dialog's tabs, then Exit.
menu_and_dialog() {
    local name="$1" lang="$2" settings="$3" exit_text="$4"
    shift 4
    local dir="$E2E_DIR/$name"
    mkdir -p "$dir"
    check "$name: panel window appears" start_in "$lang" "$dir"
    right_click_panel
    check "$name: right click opens the menu" wait_for has_popup
    read_menu "$E2E_DIR/$name.menu"
    check "$name: the menu reads \"$settings\" and \"$exit_text\"" \
        shows_texts "$E2E_DIR/$name.menu" "$settings" "$exit_text"
    xdotool key Up Return
    check "$name: Settings opens the dialog" wait_for has_popup
    sleep 0.5
    read_texts "$E2E_DIR/$name.dialog"
    check "$name: the dialog's tabs read $*" shows_texts "$E2E_DIR/$name.dialog" "$@"
    xdotool key Escape
    check "$name: Escape closes the dialog" wait_for no_popup
    right_click_panel
    wait_for has_popup && xdotool key Down Down Return
    check "$name: Exit ends the panel" wait_for ended
    check "$name: nothing written" test ! -e "$dir/$SETTINGS_FILE"
}

menu_and_dialog german de_DE.UTF-8 Einstellungen Beenden Module Darstellung Farben
menu_and_dialog english C Settings Exit Modules Design Colors
check "english: every text of the dialog is the sources' English" \
    shows_texts "$E2E_DIR/english.dialog" "CPU Monitor" "RAM Monitor" "Network Traffic"
untranslated() { ! grep -qE 'Einstellungen|Beenden|Paramètres' "$@"; }
check "english: no translation shows" untranslated "$E2E_DIR/english.menu" "$E2E_DIR/english.dialog"

# Français by keyboard: from the tab bar to the Design tab, then past the
# level, the five switches, the sign-in box, the slider and the two spin
# boxes to the Language combo, and two entries down.
dir="$E2E_DIR/french"; mkdir -p "$dir"
check "french: panel window appears" start_in C.UTF-8 "$dir"
open_settings_dialog
xdotool key Right Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Down Down
french_dialog() { xdotool search --onlyvisible --name '^Paramètres de Korvel$' >/dev/null 2>&1; }
check "french: the dialog's title turns French at once" wait_for french_dialog
read_texts "$E2E_DIR/french.dialog"
check "french: so do its tabs" shows_texts "$E2E_DIR/french.dialog" Modules Apparence Couleurs
form="$(expected_settings -1 -1)"
with_language="${form%$'\n}'},"$'\n''    "language": "fr"'$'\n}'
file_is_french() { [ "$(cat "$dir/$SETTINGS_FILE" 2>/dev/null)" = "$with_language" ]; }
check "french: the file is the twenty settings, then \"language\": \"fr\"" wait_for file_is_french
check "french: still running" kill -0 "$KORVEL_PID"
e2e_finish
