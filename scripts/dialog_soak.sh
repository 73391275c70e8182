#!/usr/bin/env bash
# The settings dialog's round trip, as a long-running user makes it, on the
# real binary and an Xvfb server of its own:
#
#   scripts/dialog_soak.sh [ROUNDS...]      (default 200 600 1200)
#
# One round: a right click on the panel, "Settings" from its menu, the
# first module's check box toggled by the keyboard, Escape. The panel's
# anonymous memory (RssAnon) is printed before the first round and after
# each of ROUNDS rounds (ascending). The first count is the warm-up, while
# Qt fills its caches; the script fails when the rounds after it add
# 64 KiB or more, when a round goes wrong, or when the settings file is not
# whole at the end. A round takes about a second: the defaults take some
# twenty minutes.
# Builds the "bench" preset's korvel first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ $# -gt 0 ] || set -- 200 600 1200
checkpoints=("$@")
budget_kib=64
source "$here/scripts/ensure_packages.sh"
# The long run's step has what this needs: the X server and xdotool.
ensure_step long_run

cmake -S "$here" --preset bench >/dev/null
cmake --build "$here/build/bench" --parallel 2 --target korvel >/dev/null

# The end-to-end tests' helpers: the X server, the binary, the panel's and
# the dialog's windows and the right click. Everything ends with the script.
source "$here/tests/e2e/lib.sh" "$here/build/bench/korvel"
e2e_start_x 800x600
home="$E2E_DIR/home"
mkdir -p "$home"
# A settings file in the panel's own form, so the last one can be foretold.
printf '%s' "$(expected_settings -1 -1)" >"$home/$SETTINGS_FILE"
e2e_start_korvel "$home"

rss_anon() { awk '/^RssAnon:/ {print $2}' "/proc/$KORVEL_PID/status"; }
menu_shown() {
    xdotool search --onlyvisible --pid "$KORVEL_PID" 2>/dev/null |
        grep -vx -e "$KORVEL_WID" -e "$(settings_window)" | grep -q .
}
dialog_shown() { [ -n "$(settings_window)" ]; }
dialog_gone() { [ -z "$(settings_window)" ]; }
round_failed() { echo "round $1: $2" >&2; exit 1; }

# round N: the round trip once.
round() {
    right_click_panel
    wait_for menu_shown || round_failed "$1" "no menu"
    xdotool key Down Return
    wait_for dialog_shown || round_failed "$1" "no settings dialog"
    xdotool windowfocus --sync "$(settings_window)" 2>/dev/null || true
    xdotool key Tab space # the first module's check box
    xdotool key Escape
    wait_for dialog_gone || round_failed "$1" "the dialog stays open"
}

sleep 2 # the first ticks
echo "before the first round: RssAnon $(rss_anon) KiB"
done_rounds=0
warm=""
for target in "${checkpoints[@]}"; do
    while [ "$done_rounds" -lt "$target" ]; do
        done_rounds=$((done_rounds + 1))
        round "$done_rounds"
    done
    now=$(rss_anon)
    if [ -z "$warm" ]; then
        warm=$now
        echo "after $done_rounds rounds: RssAnon $now KiB (warm-up)"
    else
        echo "after $done_rounds rounds: RssAnon $now KiB ($((now - warm)) KiB since the warm-up)"
    fi
done

# The check box was toggled once a round.
last="$(expected_settings -1 -1)"
[ $((done_rounds % 2)) -eq 0 ] || last="${last/\"show_cpu\": true/\"show_cpu\": false}"
[ "$(cat "$home/$SETTINGS_FILE")" = "$last" ] ||
    { echo "FAIL: the settings file is not as the rounds left it" >&2; exit 1; }
grown=$(($(rss_anon) - warm))
if [ "$grown" -ge "$budget_kib" ]; then
    echo "FAIL: the rounds after the warm-up added $grown KiB (budget: less than $budget_kib)" >&2
    exit 1
fi
echo "ok: the rounds after the warm-up added $grown KiB (budget: less than $budget_kib)"
