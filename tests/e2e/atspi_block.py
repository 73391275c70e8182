"""The panel's blocks as a screen reader finds them over AT-SPI (pyatspi)."""
import time

import pyatspi


def block_named(title, seconds):
    """The block labelled `title` ("NET") of the application named korvel,
    looked for over `seconds`; None when there is none."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "korvel":
                continue
            found = pyatspi.findDescendant(
                app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name == title)
            if found is not None:
                return found
        time.sleep(0.2)
    return None
