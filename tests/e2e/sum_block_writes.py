"""The written bytes that the panel's I/O block shows over some seconds, read
as a screen reader reads the block over AT-SPI (pyatspi).

    sum_block_writes.py SECONDS

Reads the block's description every tenth of a second and adds up the
write rate ("W 180.3M") of each tick's text, a tick a second: the bytes the
block says were written while it was read. Prints that sum and the number
of texts read. Exits 1 when there is no block.
"""
import re
import sys
import time

from atspi_block import block_named

UNITS = {"": 1, "K": 1024, "M": 1024 ** 2, "G": 1024 ** 3}
RATES = re.compile(r"R (\d+\.\d)([KMG]?) W (\d+\.\d)([KMG]?)")


def main():
    seconds = float(sys.argv[1])
    block = block_named("I/O", 15)
    if block is None:
        print("no I/O block on the accessibility bus", file=sys.stderr)
        return 1
    end = time.monotonic() + seconds
    last = None
    written = 0.0
    texts = 0
    while time.monotonic() < end:
        block.clear_cache()
        text = block.description
        # A tick's text differs from the one before it; two ticks alike in
        # a row are idle ones, or so close that one of them hardly counts.
        if text != last:
            last = text
            match = RATES.fullmatch(text)
            if match:
                written += float(match.group(3)) * UNITS[match.group(4)]
                texts += 1
        time.sleep(0.1)
    print(int(written), texts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
