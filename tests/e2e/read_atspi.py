"""The panel as a screen reader reads it over AT-SPI (pyatspi).

    read_atspi.py SECONDS

Prints one line per check, "ok: ..." or "FAIL: ...", and exits 1 when one
failed. Finds the application named korvel, reads the panel, the settings
button and each module's block (name and description), then listens for
SECONDS to the property changes it sends while the figures change, reading
a block's description again at each of its changes.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

FIGURE = {
    "CPU": r"\d+%",
    "RAM": r"\d+%",
    "SSD": r"\d+%",
    "NET": r"↓\S+ ↑\S+",
    "BAT": r"AC|\d+(\.\d+)?% ⚡?",
}
failed = False


def check(what, passed):
    global failed
    print(("ok: " if passed else "FAIL: ") + what, flush=True)
    failed = failed or not passed


def nodes(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from nodes(child)


def find_panel(seconds):
    """The application's top-level window, once registered."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "korvel" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def first_figure(block, pattern, seconds):
    """The block's description once it holds a figure: every block reads
    "--" until the panel's first tick, which a loaded machine may hold
    back past the moment the panel is found."""
    deadline = time.monotonic() + seconds
    while True:
        block.clear_cache()
        value = block.description
        if re.fullmatch(pattern, value) or time.monotonic() >= deadline:
            return value
        time.sleep(0.1)


def blocks_of(app):
    found = {}
    for node in nodes(app):
        node.clear_cache()
        if node.getRole() == pyatspi.ROLE_LABEL and node.name in FIGURE:
            found[node.name] = node
    return found


def main():
    seconds = float(sys.argv[1])
    app = find_panel(15)
    check("the application korvel is on the accessibility bus", app is not None)
    if app is None:
        return 1
    # Roles as a screen reader gets them, not their English names, which
    # AT-SPI itself renames ("push button" is "button" from 2.56 on).
    names = {(node.getRole(), node.name) for node in nodes(app)}
    check("a window part named Korvel", any(name == "Korvel" for _, name in names))
    check("a push button named Settings", (pyatspi.ROLE_PUSH_BUTTON, "Settings") in names)

    blocks = blocks_of(app)
    check("one block for each module (%s)" % sorted(blocks), sorted(blocks) == sorted(FIGURE))
    for title, block in sorted(blocks.items()):
        value = first_figure(block, FIGURE[title], 5)
        check("%s reads %r" % (title, value), re.fullmatch(FIGURE[title], value) is not None)
        check("%s stands alone (no children)" % title, block.childCount == 0)

    changes = {}  # title -> times of its description changes
    read_at_changes = {}  # title -> the descriptions read at them
    others = []

    def on_event(event):
        source = event.source
        if source is None or source.getApplication().name != "korvel":
            return
        if event.type.endswith("accessible-description") and source.name in FIGURE:
            changes.setdefault(source.name, []).append(time.monotonic())
            source.clear_cache()
            read_at_changes.setdefault(source.name, []).append(source.description)
        else:
            others.append("%s of %s %r" % (event.type, source.getRoleName(), source.name))

    kinds = ["object:property-change:accessible-" + kind for kind in ("description", "name", "value")]
    pyatspi.Registry.registerEventListener(on_event, *kinds)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()

    # A change is sent only when a figure's text changed, so the events show
    # that the descriptions follow the figures; two readings a few seconds
    # apart may well match on a machine whose figures go up and down.
    malformed = [(title, value) for title, values in sorted(read_at_changes.items())
                 for value in values if re.fullmatch(FIGURE[title], value) is None]
    check("the figures follow the tick: changes sent (%s), each read back as a figure%s"
          % (sorted(read_at_changes.items()), " but %s" % malformed if malformed else ""),
          bool(changes) and not malformed)
    counts = {title: len(times) for title, times in changes.items()}
    check("description changes were sent, several for one block (%s)" % counts,
          max(counts.values(), default=0) >= 2)
    for title, times in sorted(changes.items()):
        gaps = [b - a for a, b in zip(times, times[1:])]
        check("%s: at most one change a tick (%d in %.0f s, closest %.2f s apart)"
              % (title, len(times), seconds, min(gaps, default=1.0)),
              len(times) <= seconds + 1 and min(gaps, default=1.0) > 0.5)
    check("no other name or value changes (%s)" % others[:3], not others)
    return 1 if failed else 0


sys.exit(main())
