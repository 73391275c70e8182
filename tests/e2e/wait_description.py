"""Waits until the panel's block TITLE has a description matching the
regular expression PATTERN, over AT-SPI, for up to SECONDS; says what it
read and exits 1 when it never did.

    wait_description.py TITLE PATTERN SECONDS
"""
import re
import sys
import time

from atspi_block import block_named


def main():
    title, pattern, seconds = sys.argv[1], re.compile(sys.argv[2]), float(sys.argv[3])
    started = time.monotonic()
    block = block_named(title, seconds)
    if block is None:
        print("no block named %s" % title)
        return 1
    seen = None
    while time.monotonic() - started < seconds:
        seen = block.description
        if pattern.search(seen):
            print("%s reads %r after %.1f s" % (title, seen, time.monotonic() - started))
            return 0
        time.sleep(0.1)
    print("%s still reads %r after %.1f s" % (title, seen, seconds))
    return 1


if __name__ == "__main__":
    sys.exit(main())
