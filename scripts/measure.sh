#!/usr/bin/env bash
# Whole-process cost of the panel on Xvfb, and of conky (when installed) and
# a bare Qt window for comparison, each on an X server of its own.
#
#   scripts/measure.sh [DURATION_SECONDS]     (default 60)
#   STARTS_ONLY=1 scripts/measure.sh           start-up times only
#
# With VARY_LOAD=1 a shell loop alternates busy and idle spells on one core
# during the window, so that the CPU figure changes at every tick and each
# tick repaints (an idle machine shows the same figures tick after tick).
#
# Reports per program: CPU seconds of the process and of its X server over
# the window, wake-ups, RSS / PSS / anonymous PSS, and the time from start
# to the first mapped window. Builds the "bench" preset first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
duration="${1:-60}"
settle=3
source "$here/scripts/ensure_packages.sh"
source "$here/scripts/lib/x_and_wine.sh"
ensure_step bench

cmake -S "$here" --preset bench >/dev/null
cmake --build "$here/build/bench" --parallel 2 --target korvel bare_window >/dev/null
korvel_bin="$here/build/bench/korvel"
bare_bin="$here/build/bench/bench/bare_window"

work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# cpu_ns PID: CPU time of all the process's threads in nanoseconds (the
# scheduler's own count: finer than utime + stime in clock ticks).
cpu_ns() {
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        total=$((total + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0)))
    done
    echo "$total"
}
wakeups() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }
rollup() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/smaps_rollup"; }
seconds() { awk -v t="$1" 'BEGIN {printf "%.3f", t / 1e9}'; }

start_x() {
    start_xvfb 1280x800 "$work"
    xvfb_pid=$XVFB_PID
    pids+=("$xvfb_pid")
}

# measure NAME COMMAND...: runs the command in $work/NAME on a new X server.
measure() {
    local name="$1"; shift
    mkdir -p "$work/$name"
    start_x
    local t0 t1 pid wid=""
    t0=$(date +%s.%N)
    (cd "$work/$name" && exec "$@") >"$work/$name.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    local deadline=$((SECONDS + 30))
    while [ -z "$wid" ] && [ "$SECONDS" -lt "$deadline" ]; do
        # conky sets no _NET_WM_PID: find it by its class.
        if [ "$name" = conky ]; then
            wid=$(xdotool search --onlyvisible --class conky 2>/dev/null | head -n 1 || true)
        else
            wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        fi
        [ -z "$wid" ] && sleep 0.005
    done
    t1=$(date +%s.%N)
    sleep "$settle"
    local c0 x0 w0 c1 x1 w1
    c0=$(cpu_ns "$pid"); x0=$(cpu_ns "$xvfb_pid"); w0=$(wakeups "$pid")
    local anon0
    anon0=$(rollup "$pid" Pss_Anon)
    local load_pid=""
    if [ "${VARY_LOAD:-0}" = 1 ]; then
        sh -c 'while :; do timeout 0.3 sh -c "while :; do :; done"; sleep 0.45; done' &
        load_pid=$!
    fi
    sleep "$duration"
    [ -n "$load_pid" ] && { kill "$load_pid"; wait "$load_pid" 2>/dev/null || true; pkill -P "$load_pid" 2>/dev/null || true; }
    c1=$(cpu_ns "$pid"); x1=$(cpu_ns "$xvfb_pid"); w1=$(wakeups "$pid")
    local self xs
    self=$(seconds $((c1 - c0)))
    xs=$(seconds $((x1 - x0)))
    printf '%-8s cpu %6ss  X server %6ss  total %6ss  per tick %6.3f ms  wake-ups %5d  RSS %6s KiB  PSS %6s KiB  anon PSS %6s KiB (%+d over the window)  first window %5.0f ms\n' \
        "$name" "$self" "$xs" "$(awk -v a="$self" -v b="$xs" 'BEGIN {printf "%.3f", a + b}')" \
        "$(awk -v a="$self" -v b="$xs" -v d="$duration" 'BEGIN {print (a + b) * 1000 / d}')" \
        $((w1 - w0)) "$(rollup "$pid" Rss)" "$(rollup "$pid" Pss)" "$(rollup "$pid" Pss_Anon)" \
        $(($(rollup "$pid" Pss_Anon) - anon0)) "$(awk -v a="$t0" -v b="$t1" 'BEGIN {print (b - a) * 1000}')"
    kill "$pid" "$xvfb_pid" 2>/dev/null || true
    wait "$pid" "$xvfb_pid" 2>/dev/null || true
}

# first_window_ms NAME COMMAND...: median over 7 starts of the time from
# start to the first mapped window, on one X server.
first_window_ms() {
    local name="$1"; shift
    mkdir -p "$work/$name-starts"
    start_x
    local times=() i t0 t1 pid wid
    for i in 1 2 3 4 5 6 7; do
        t0=$(date +%s%N)
        (cd "$work/$name-starts" && exec "$@") >/dev/null 2>&1 &
        pid=$!
        wid=""
        while [ -z "$wid" ]; do
            wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        done
        t1=$(date +%s%N)
        times+=($(((t1 - t0) / 1000000)))
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true
    printf '%-8s first window, median of 7 starts: %s ms (%s)\n' "$name" \
        "$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p)" "${times[*]}"
}

if [ "${STARTS_ONLY:-0}" = 1 ]; then
    first_window_ms korvel "$korvel_bin"
    first_window_ms bare "$bare_bin"
    exit 0
fi

echo "window of $duration s after $settle s of start-up; 'per tick' is (process + X server) CPU / seconds"
mkdir -p "$work/korvel"
cat >"$work/korvel/korvel_v12_config.json" <<'JSON'
{"show_cpu": true, "show_ram": true, "show_disk": true, "show_net": true, "show_bat": true}
JSON
measure korvel "$korvel_bin"
measure bare "$bare_bin"
if command -v conky >/dev/null; then
    cat >"$work/conky.conf" <<'CONF'
conky.config = {
    update_interval = 1, own_window = true, own_window_type = 'desktop',
    own_window_argb_visual = true, own_window_transparent = true,
    double_buffer = true, out_to_console = false, background = false,
    use_xft = true, font = 'DejaVu Sans:size=9', minimum_width = 600,
};
conky.text = [[CPU ${cpu}% ${cpubar 4,80} RAM ${memperc}% ${membar 4,80} SSD ${fs_used_perc /}% ${fs_bar 4,80 /} NET ${downspeed eth0} ${upspeed eth0} BAT ${battery_percent}%]]
CONF
    measure conky conky -c "$work/conky.conf"
else
    echo "conky not installed: no comparison"
fi
