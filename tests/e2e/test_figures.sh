#!/usr/bin/env bash
# The real binary shows live figures: within two seconds of start the
# picture changes while both cores are made busy and half a gigabyte of
# memory is held. The memory changes the RAM figure even on a machine whose
# CPU figure already stands at 100 %.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600

dir="$E2E_DIR/figures"; mkdir -p "$dir"
printf '{"show_bat": false}' >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"

busy_pids=()
for core in 1 2; do
    timeout 1.6 sh -c 'while :; do :; done' &
    busy_pids+=($!)
done
# dd keeps its one 512 MiB buffer, written at every read, until it ends.
timeout 1.6 dd if=/dev/zero of=/dev/null bs=512M count=1000000 2>/dev/null &
busy_pids+=($!)
declare -A seen=()
for i in $(seq 1 10); do
    seen["$(xwd -id "$KORVEL_WID" -silent | md5sum | cut -d' ' -f1)"]=1
    sleep 0.2
done
wait "${busy_pids[@]}" || true
check "the figures change within two seconds (${#seen[@]} distinct pictures)" test "${#seen[@]}" -ge 2
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
