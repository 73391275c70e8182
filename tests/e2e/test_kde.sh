#!/usr/bin/env bash
# A KDE Plasma Wayland session: kwin_wayland on a virtual output with
# XWayland. Started there without a chosen Qt platform, the panel goes
# through XWayland at its own size and stored place, and its level holds
# (tests/e2e/desktop_levels.sh). Skipped (exit 77) where kwin cannot start.
source "$(dirname "$0")/lib.sh"
SKIP=77
skip() { echo "SKIP: $*"; exit "$SKIP"; }

for tool in kwin_wayland dbus-run-session Xwayland xhost setpriv setsid xdotool xwininfo xprop \
    xmessage; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
source "$(dirname "$0")/session_user.sh"
session_begin
# kwin_wayland carries a file capability (to raise its own limits) that a
# container's bounding set may refuse, which makes its start fail; a copy
# has none and runs all the same.
cp "$(command -v kwin_wayland)" "$SESSION/kwin_wayland"
chmod 755 "$SESSION/kwin_wayland"
# kwin hands the session's command its displays; XWayland admits the
# session's user only, and the user lets root's tools in.
session_compositor "$SESSION/kwin.log" dbus-run-session -- "$SESSION/kwin_wayland" \
    --virtual --xwayland --width 800 --height 600 --exit-with-session \
    "sh -c 'env >$SESSION/run/env.part && mv $SESSION/run/env.part $SESSION/run/env && \
xhost +si:localuser:root >/dev/null && exec sleep 600'"
if ! wait_for test -s "$SESSION/run/env"; then
    tail -n 5 "$SESSION/kwin.log"
    skip "kwin_wayland does not start here"
fi
export DISPLAY WAYLAND_DISPLAY
DISPLAY=$(sed -n 's/^DISPLAY=//p' "$SESSION/run/env")
WAYLAND_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$SESSION/run/env")
[ -n "$DISPLAY" ] || skip "kwin_wayland has no XWayland"
unset XAUTHORITY
root_admitted() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; }
wait_for root_admitted || skip "XWayland admits no other user here"

source "$(dirname "$0")/desktop_levels.sh"
e2e_finish
