"""What a screen reader says as the focus moves: the focused parts of
korvel's windows, popup menus included, which the application's tree does
not hold.

    read_focus.py COUNT SECONDS

Prints "ready" once listening, then one line "ROLE|NAME" for each part that
takes the focus, and exits 0 after COUNT of them, or 1 when SECONDS pass
first.
"""
import sys

import pyatspi
from gi.repository import GLib


def main():
    count, seconds = int(sys.argv[1]), float(sys.argv[2])
    seen = []

    def on_focus(event):
        if not event.detail1:
            return
        source = event.source
        try:
            if source.getApplication().name != "korvel":
                return
            print("%s|%s" % (source.getRoleName(), source.name), flush=True)
        except Exception:  # a part gone before it was read
            return
        seen.append(source)
        if len(seen) >= count:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0 if len(seen) >= count else 1


sys.exit(main())
