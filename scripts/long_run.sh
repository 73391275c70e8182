#!/usr/bin/env bash
# The panel's long-run budget, on an Xvfb server of its own:
#
#   scripts/long_run.sh [TICKS] [IDLE_SECONDS]      (defaults 1000000 and 60)
#
# 1. TICKS ticks back to back with all five figures changing at every tick
#    (bench/tick_cost.cpp on the X server): at every tenth of the run, the
#    process's anonymous memory, open descriptors, Qt objects and widgets,
#    and the X resources its client holds (xrestop: windows, pixmaps, GCs,
#    fonts, cursors, other resources, total bytes). Each should stay flat.
# 2. The real binary left alone for IDLE_SECONDS after a settling spell,
#    with all five modules and with only disk and battery (whose figures
#    hold still): the wake-ups (voluntary and involuntary context switches)
#    of each of its threads. With nothing to repaint the main thread should
#    wake once a second, for the tick, and for nothing else.
# Builds the "bench" preset's korvel and tick_cost first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ticks="${1:-1000000}"
idle="${2:-60}"
source "$here/scripts/ensure_packages.sh"
source "$here/scripts/lib/x_and_wine.sh"
ensure_step long_run

cmake -S "$here" --preset bench >/dev/null
cmake --build "$here/build/bench" --parallel 2 --target korvel tick_cost >/dev/null

work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1280x800 "$work"
pids+=("$XVFB_PID")

# x_resources PID: the X resources of the client with that PID, one line.
x_resources() {
    xrestop -b -m 1 2>/dev/null | awk -v pid="$1" -F ':' '
        / - .*\( PID:/ { mine = ($NF == "" && $(NF - 1) + 0 == pid) }
        mine && /^\t/ {
            key = $1; gsub(/^[ \t]+|[ \t]+$/, "", key)
            value = $2; gsub(/[ \t~]/, "", value)
            if (key ~ /^(windows|pixmaps|GCs|fonts|cursors|unknowns|total bytes)$/)
                printf "%s %s  ", key, value
        }'
}

echo "== $ticks ticks back to back, all five figures changing"
every=$((ticks / 10))
[ "$every" -ge 1 ] || every=1
(cd "$work" && TICK_COST_REPORT="$every" QT_QPA_PLATFORM=xcb \
    exec "$here/build/bench/bench/tick_cost" all "$ticks") >"$work/ticks.log" 2>"$work/ticks.err" &
driver=$!
pids+=("$driver")
reported=0
while kill -0 "$driver" 2>/dev/null; do
    lines=$(grep -c '^ticks' "$work/ticks.log" || true)
    while [ "$reported" -lt "$lines" ]; do
        reported=$((reported + 1))
        echo "$(sed -n "${reported}p" "$work/ticks.log")  $(x_resources "$driver")"
    done
    sleep 0.5
done
wait "$driver" || { cat "$work/ticks.err" >&2; exit 1; }
sed -n "$((reported + 1)),\$p" "$work/ticks.log" | grep '^ticks' || true

# idle NAME SETTINGS: the real binary with those settings, left alone for
# $idle seconds after a settling spell; the wake-ups of each thread.
idle() {
    local name="$1" settings="$2" panel
    mkdir -p "$work/$name"
    printf '%s\n' "$settings" >"$work/$name/korvel_v12_config.json"
    (cd "$work/$name" && exec "$here/build/bench/korvel") >"$work/$name.log" 2>&1 &
    panel=$!
    pids+=("$panel")
    sleep 3
    switches "$panel" >"$work/$name.before"
    sleep "$idle"
    switches "$panel" >"$work/$name.after"
    join "$work/$name.before" "$work/$name.after" | awk -v s="$idle" \
        '{printf "thread %-8s %-16s wake-ups %5d (%.2f a second)\n", $1, $2, $5 - $3, ($5 - $3) / s}'
    kill "$panel"
}
switches() {
    local t
    for t in /proc/"$1"/task/*; do
        printf '%s %s %s\n' "$(basename "$t")" "$(cat "$t/comm")" \
            "$(awk '/ctxt_switches/ {n += $2} END {print n}' "$t/status")"
    done
}

echo "== the panel for $idle s, all five modules (a busy machine changes some figure at most ticks)"
idle all '{"show_cpu": true, "show_ram": true, "show_disk": true, "show_net": true, "show_bat": true}'
echo "== the panel for $idle s, disk and battery only (figures that hold still)"
idle still '{"show_cpu": false, "show_ram": false, "show_disk": true, "show_net": false, "show_bat": true}'
