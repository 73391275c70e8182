#!/usr/bin/env bash
# The disk activity module on the real binary: switched on by keyboard in
# the open dialog, its key comes after the twenty of the file and its block
# joins the row. While the test writes 200 MB past the page cache
# (oflag=direct) into a temporary directory on a real disk, the bytes the
# block shows written add up to what /proc/diskstats counts for that disk
# over the same seconds, within 15 %. Skipped (77) where the directory is on
# no disk with a device link (tmpfs, an overlay in a container).
source "$(dirname "$0")/lib.sh"
skip() { echo "SKIP: $*"; exit 77; }
e2e_start_x 1200x600
e2e_start_accessibility

dir="$E2E_DIR/activity"; mkdir -p "$dir"
form="$(expected_settings -1 -1)"
printf '%s' "$form" >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"

open_settings_dialog
# From the tab bar: CPU, RAM, disk, network, battery, temperature, GPU,
# then the disk activity.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab space
io_on="${form%$'\n}'},"$'\n''    "show_io": true'$'\n}'
file_is() { [ "$(cat "$dir/$SETTINGS_FILE")" = "$1" ]; }
check "show_io is appended after the twenty" wait_for file_is "$io_on"
xdotool key Escape
check "Escape closes the dialog" wait_for settings_closed

texts="$E2E_DIR/texts"
check "texts read over AT-SPI" timeout 60 /usr/bin/python3 "$(dirname "$0")/read_texts.py" >"$texts"
check "the row shows I/O with its rates, or -- and why" \
    grep -qE '^label\|I/O\|(R [0-9]+\.[0-9][KMG]? W [0-9]+\.[0-9][KMG]?|--)$' "$texts"

# The whole disk under a temporary directory: the directory's volume and
# the devices it is made of, down to the disk.
scratch="$E2E_DIR/scratch"; mkdir -p "$scratch"
source_device="$(findmnt -no SOURCE --target "$scratch" 2>/dev/null || true)"
# A bind mount's source is the device with the directory bound: /dev/vda[/srv].
source_device="${source_device%%\[*}"
[ -b "$source_device" ] || { e2e_finish; skip "the temporary directory is on no block device ($source_device)"; }
disk="$(lsblk -nrso NAME,TYPE "$source_device" | awk '$2 == "disk" { print $1; exit }')"
[ -n "$disk" ] && [ -e "/sys/block/$disk/device" ] ||
    { e2e_finish; skip "the temporary directory's disk ($disk) has no device link"; }
sectors_written() { awk -v d="$disk" '$3 == d { print $10 }' /proc/diskstats; }

before="$(sectors_written)"
/usr/bin/python3 "$(dirname "$0")/sum_block_writes.py" 10 >"$E2E_DIR/sum" &
reader=$!
sleep 3
dd if=/dev/zero of="$scratch/written" bs=1M count=200 oflag=direct status=none
check "the reader of the block ends" wait "$reader"
after="$(sectors_written)"
read -r shown ticks <"$E2E_DIR/sum"
counted=$(( (after - before) * 512 ))
echo "the block shows $shown bytes written over $ticks ticks; /proc/diskstats counts $counted"
within() { awk -v a="$shown" -v b="$counted" 'BEGIN { exit !(b > 200 * 1048576 * 0.9 && a >= b * 0.85 && a <= b * 1.15) }'; }
check "the bytes shown written are within 15 % of the disk's own count" within
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
