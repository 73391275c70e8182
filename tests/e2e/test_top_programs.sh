#!/usr/bin/env bash
# The programs behind the CPU and RAM figures on the real binary: busy
# loops of a program named after this test hold the processors; resting on
# the CPU block opens a card whose list, as a screen reader reads it, names
# that program first, its processes grouped under it. The RAM card lists
# programs with the memory they hold.
source "$(dirname "$0")/lib.sh"
e2e_start_x 1000x600
e2e_start_accessibility
check "openbox runs" e2e_start_wm

dir="$E2E_DIR/programs"; mkdir -p "$dir"
form="$(expected_settings 100 40)"
form="${form/\"bottom\"/\"normal\"}"
printf '%s' "$form" >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"
panel=$(e2e_settled_geometry "$KORVEL_WID" "100 40 402 60")
check "the panel stands at 100 40, 402x60 ($panel)" test "$panel" = "100 40 402 60"

# One loop a processor, so that whatever else the machine runs, this
# program holds the most of it; they end with the test.
busy="$dir/korvel-busy-test"
cp /bin/sh "$busy"
loops=()
stop_loops() { [ "${#loops[@]}" -eq 0 ] || kill "${loops[@]}" 2>/dev/null || true; }
trap 'stop_loops; e2e_cleanup' EXIT
for _ in $(seq 1 "$(nproc)"); do
    "$busy" -c 'while :; do :; done' &
    loops+=($!)
done

texts="$E2E_DIR/texts"
# The lines under "Top programs" of the open card's description.
programs_listed() {
    timeout 60 /usr/bin/python3 "$(dirname "$0")/read_texts.py" >"$texts" || return 1
    # Up to the next part's "role|name|description".
    awk '/^Top programs$/ { on = 1; next } on && /^[a-z ]+\|/ { on = 0 } on' "$texts" \
        >"$texts.programs"
    [ -s "$texts.programs" ]
}
# The first program with a measured share.
busy_listed_first() {
    programs_listed && head -n 1 "$texts.programs" | grep -Eq "^korvel-busy-test( ×[0-9]+)?  [0-9.]+%$"
}

xdotool mousemove 150 70 # the CPU block
check "the CPU card names the busy program first" wait_for busy_listed_first
echo "CPU card's programs:"; cat "$texts.programs"
check "it lists five programs" test "$(wc -l <"$texts.programs")" -eq 5
stop_loops
loops=()

# The RAM block, where a screen reader finds it.
read -r rx ry < <(cd "$(dirname "$0")" && /usr/bin/python3 -c '
import pyatspi, atspi_block
block = atspi_block.block_named("RAM", 15)
e = block.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print(e.x + e.width // 2, e.y + e.height // 2)')
xdotool mousemove 800 500
sleep 1
xdotool mousemove "$rx" "$ry"
ram_listed() {
    programs_listed && grep -q '^tool tip|RAM|' "$texts" &&
        head -n 1 "$texts.programs" | grep -Eq '  [0-9.]+ (MiB|GiB)$'
}
check "the RAM card lists programs with the memory they hold" wait_for ram_listed
cat "$texts.programs"
check "the file is as it was" test "$(cat "$dir/$SETTINGS_FILE")" = "$form"
e2e_finish
