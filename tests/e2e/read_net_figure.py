"""The panel's NET figure as a screen reader reads it over AT-SPI (pyatspi).

    read_net_figure.py SECONDS

Finds the application named korvel and its block named NET, then reads the
block's description every fifth of a second for SECONDS. Prints one line
per reading: the most bytes per second each arrow can stand for (a shown
"1.5K" is at most 1.55 KiB), received then sent, and the text itself; a
text that is no rate ("--") prints "- -". Exits 1 when there is no block.
"""
import re
import sys
import time

from atspi_block import block_named

UNITS = {"": 1, "K": 1024, "M": 1024 ** 2, "G": 1024 ** 3}
RATE = re.compile(r"↓(\d+\.\d)([KMG]?) ↑(\d+\.\d)([KMG]?)")


def most_bytes(number, unit):
    """The largest rate that the shown one-decimal figure rounds from."""
    return int((float(number) + 0.05) * UNITS[unit])


def main():
    seconds = float(sys.argv[1])
    block = block_named("NET", 15)
    if block is None:
        print("no NET block on the accessibility bus", file=sys.stderr)
        return 1
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        block.clear_cache()
        text = block.description
        match = RATE.fullmatch(text)
        if match:
            received = most_bytes(match.group(1), match.group(2))
            sent = most_bytes(match.group(3), match.group(4))
            print(received, sent, text, flush=True)
        else:
            print("-", "-", text, flush=True)
        time.sleep(0.2)
    return 0


sys.exit(main())
