#!/usr/bin/env bash
# run_on_xvfb.sh PROGRAM [wm]: runs a Qt test program on the xcb platform of
# an Xvfb server of its own, under openbox when "wm" is given; both go away
# with the script.
source "$(dirname "$0")/../../e2e/lib.sh"
e2e_start_x 640x480
if [ "${2:-}" = wm ]; then
    e2e_start_wm
fi
"$KORVEL_BIN"
