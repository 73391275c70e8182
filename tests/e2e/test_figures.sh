#!/usr/bin/env bash
# The real binary shows live figures: once both cores are made busy and a
# fortieth of the memory is held, the picture changes within three ticks.
# The memory moves the RAM figure by two points or more even on a machine
# whose CPU figure already stands at 100 %, and the first picture is taken
# before the load starts, so the change cannot have come before it.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

dir="$E2E_DIR/figures"; mkdir -p "$dir"
printf '{"show_bat": false}' >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"

picture() { xwd -id "$KORVEL_WID" -silent | md5sum | cut -d' ' -f1; }
declare -A seen=()
# Past the first ticks, which replace the figures the window opened with.
sleep 1.5
seen["$(picture)"]=1

# dd keeps its one buffer, written at every read, until it ends. Each load
# ends by itself should this script be killed.
size=$(($(getconf _PHYS_PAGES) * $(getconf PAGE_SIZE) / 40))
[ "$size" -ge $((512 << 20)) ] || size=$((512 << 20))
load_pids=()
for core in 1 2; do
    timeout 30 sh -c 'while :; do :; done' &
    load_pids+=($!)
done
timeout 30 dd if=/dev/zero of=/dev/null bs="$size" count=1000000 2>/dev/null &
dd_timeout_pid=$!
load_pids+=("$dd_timeout_pid")
E2E_PIDS+=("${load_pids[@]}")

# memory_held: dd's resident memory has reached nine tenths of its buffer.
memory_held() {
    local pid rss
    pid="$(pgrep -P "$dd_timeout_pid" -x dd)" || return 1
    rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)" || return 1
    [ "${rss:-0}" -ge $((size / 1024 * 9 / 10)) ]
}

# Pictures every 0.2 s until one differs, or three seconds after the
# memory is held (however long a busy machine takes to hand it out), or
# 20 s in all.
now_ms() { date +%s%3N; }
started=$(now_ms)
held_at=""
while [ "${#seen[@]}" -lt 2 ] && [ $(($(now_ms) - started)) -lt 20000 ]; do
    sleep 0.2
    seen["$(picture)"]=1
    [ -n "$held_at" ] || ! memory_held || held_at=$(now_ms)
    [ -z "$held_at" ] || [ $(($(now_ms) - held_at)) -lt 3000 ] || break
done
took="after $(($(now_ms) - started)) ms"
[ -z "$held_at" ] || took+=", the memory held after $((held_at - started)) ms"
kill "${load_pids[@]}" 2>/dev/null || true
wait "${load_pids[@]}" 2>/dev/null || true
check "the figures change under load (${#seen[@]} distinct pictures, $took)" test "${#seen[@]}" -ge 2
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
