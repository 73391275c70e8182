"""A plain X window that counts the button presses it receives.

usage: click_counter.py X Y WIDTH HEIGHT COUNT_FILE

It maps an override-redirect window (so that no window manager moves it) at
the given place, prints its id once mapped, and rewrites COUNT_FILE with
"<presses> <button of the last press>" after every press. Through libX11 by
ctypes: no module beyond Python's own.
"""
import ctypes
import ctypes.util
import sys

BUTTON_PRESS = 4
MAP_NOTIFY = 19
BUTTON_PRESS_MASK = 1 << 2
STRUCTURE_NOTIFY_MASK = 1 << 17
CW_OVERRIDE_REDIRECT = 1 << 9


class SetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("cursor", ctypes.c_ulong)]


class ButtonEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("root", ctypes.c_ulong), ("subwindow", ctypes.c_ulong),
                ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("x_root", ctypes.c_int), ("y_root", ctypes.c_int), ("state", ctypes.c_uint),
                ("button", ctypes.c_uint), ("same_screen", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("button", ButtonEvent), ("pad", ctypes.c_long * 24)]


def main():
    x, y, width, height = (int(v) for v in sys.argv[1:5])
    count_file = sys.argv[5]
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XCreateWindow.restype = ctypes.c_ulong
    xlib.XCreateWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(SetWindowAttributes)]
    for name in ("XMapWindow", "XSelectInput", "XStoreName", "XLowerWindow"):
        getattr(xlib, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong] + (
            [ctypes.c_long] if name == "XSelectInput" else
            [ctypes.c_char_p] if name == "XStoreName" else [])
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    attributes = SetWindowAttributes(override_redirect=1, background_pixel=0x336699)
    window = xlib.XCreateWindow(display, xlib.XDefaultRootWindow(display), x, y, width, height, 0,
                                0, 1, None, CW_OVERRIDE_REDIRECT | (1 << 1),
                                ctypes.byref(attributes))
    xlib.XStoreName(display, window, b"ClickCounter")
    xlib.XSelectInput(display, window, BUTTON_PRESS_MASK | STRUCTURE_NOTIFY_MASK)
    xlib.XMapWindow(display, window)
    # Beneath every other window, as a desktop's own window lies.
    xlib.XLowerWindow(display, window)
    xlib.XFlush(display)
    presses = 0
    event = Event()
    while True:
        xlib.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY:
            print(window, flush=True)
        elif event.type == BUTTON_PRESS:
            presses += 1
            with open(count_file + ".new", "w") as out:
                out.write("%d %d\n" % (presses, event.button.button))
            import os
            os.replace(count_file + ".new", count_file)


if __name__ == "__main__":
    main()
