"""The written bytes that the panel's I/O block shows over some seconds, read
as a screen reader reads the block over AT-SPI (pyatspi), and what the
kernel counts for a disk over the same seconds.

    sum_block_writes.py SECONDS DISK

Reads the block's description every tenth of a second and adds up the
write rate ("W 180.3M") of each tick's text after the first, a tick a
second: the bytes the block says were written since the first text came.
DISK's written sectors in /proc/diskstats are read as each text comes, so
the kernel's count covers the same ticks: writes of other programs before
or after them count in neither. Prints the block's sum, the kernel's count
in bytes and the number of texts added up. Exits 1 when there is no block.
"""
import re
import sys
import time

from atspi_block import block_named

UNITS = {"": 1, "K": 1024, "M": 1024 ** 2, "G": 1024 ** 3}
RATES = re.compile(r"R (\d+\.\d)([KMG]?) W (\d+\.\d)([KMG]?)")


def sectors_written(disk):
    with open("/proc/diskstats") as diskstats:
        for line in diskstats:
            fields = line.split()
            if len(fields) > 9 and fields[2] == disk:
                return int(fields[9])
    return 0


def main():
    seconds = float(sys.argv[1])
    disk = sys.argv[2]
    block = block_named("I/O", 15)
    if block is None:
        print("no I/O block on the accessibility bus", file=sys.stderr)
        return 1
    end = time.monotonic() + seconds
    last = None
    written = 0.0
    texts = 0
    first_sectors = None
    last_sectors = 0
    while time.monotonic() < end:
        block.clear_cache()
        text = block.description
        # A tick's text differs from the one before it; two ticks alike in
        # a row are idle ones, or so close that one of them hardly counts.
        if text != last:
            last = text
            match = RATES.fullmatch(text)
            if match:
                last_sectors = sectors_written(disk)
                if first_sectors is None:
                    first_sectors = last_sectors
                else:
                    written += float(match.group(3)) * UNITS[match.group(4)]
                    texts += 1
        time.sleep(0.1)
    counted = (last_sectors - (first_sectors or 0)) * 512
    print(int(written), counted, texts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
