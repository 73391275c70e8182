"""Every text the running korvel shows, as a screen reader reads it.

    read_texts.py

Prints one line per labelled part of the application's windows over
AT-SPI, "ROLE|NAME|DESCRIPTION", and exits 1 when the application is not
on the accessibility bus within 15 seconds.
"""
import sys
import time

import pyatspi


def nodes(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from nodes(child)


def find_app(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "korvel" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def main():
    app = find_app(15)
    if app is None:
        print("korvel is not on the accessibility bus", file=sys.stderr)
        return 1
    for node in nodes(app):
        node.clear_cache()
        if node.name or node.description:
            print("%s|%s|%s" % (node.getRoleName(), node.name, node.description))
    return 0


sys.exit(main())
