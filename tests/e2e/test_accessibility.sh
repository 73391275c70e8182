#!/usr/bin/env bash
# The real binary as a screen reader reads it: over AT-SPI, on a D-Bus
# session bus of its own with at-spi2-core's accessibility bus, read with
# pyatspi (tests/e2e/read_atspi.py). While the figures change under load,
# each block's description follows them with at most one change a tick.
source "$(dirname "$0")/lib.sh"
e2e_start_x 800x600
e2e_start_accessibility

dir="$E2E_DIR/all"; mkdir -p "$dir"
printf '{"show_disk": true, "show_net": true}' >"$dir/$SETTINGS_FILE"
cp "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"
check "panel window appears" e2e_start_korvel "$dir"

# A fortieth of the memory (half a gigabyte at least) held and let go every
# 0.75 s until the reader is done, however long it takes to find the panel
# on a busy machine, so that the RAM figure changes at most ticks while it
# listens; the CPU figure may too. It ends by itself after the reader's
# time limit, should this script be killed.
/usr/bin/python3 -c '
import os, time
size = max(512 << 20, os.sysconf("SC_PHYS_PAGES") * os.sysconf("SC_PAGE_SIZE") // 40)
end = time.monotonic() + 75
while time.monotonic() < end:
    held = b"\x01" * size
    time.sleep(0.75)
    del held
    time.sleep(0.75)
' &
load_pid=$!
E2E_PIDS+=("$load_pid")
check "read over AT-SPI" timeout 60 /usr/bin/python3 "$(dirname "$0")/read_atspi.py" 5
kill "$load_pid" 2>/dev/null || true
check "still running" kill -0 "$KORVEL_PID"
check "settings file untouched" cmp -s "$dir/$SETTINGS_FILE" "$E2E_DIR/settings_before"
e2e_finish
