#!/usr/bin/env bash
# A GNOME Wayland session: headless mutter with XWayland. Started there
# without a chosen Qt platform, the panel goes through XWayland at its own
# size and stored place, and its level holds (tests/e2e/desktop_levels.sh).
# Skipped (exit 77) where mutter cannot start.
source "$(dirname "$0")/lib.sh"
SKIP=77
skip() { echo "SKIP: $*"; exit "$SKIP"; }

for tool in mutter dbus-run-session Xwayland setpriv setsid xdotool xwininfo xprop xmessage; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
source "$(dirname "$0")/session_user.sh"
session_begin
session_compositor "$SESSION/mutter.log" \
    dbus-run-session -- mutter --wayland --headless --virtual-monitor 800x600

# mutter names its displays in its log and writes the XWayland cookie.
x_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$SESSION/mutter.log"; }
x_cookie() { compgen -G "$SESSION/run/.mutter-Xwaylandauth.*" | head -n 1; }
if ! wait_for x_display >/dev/null || ! wait_for x_cookie >/dev/null; then
    tail -n 5 "$SESSION/mutter.log"
    skip "mutter does not start here with XWayland"
fi
export DISPLAY XAUTHORITY WAYLAND_DISPLAY
DISPLAY="$(x_display)"
XAUTHORITY="$(x_cookie)"
WAYLAND_DISPLAY=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$SESSION/mutter.log")

source "$(dirname "$0")/desktop_levels.sh"
e2e_finish
