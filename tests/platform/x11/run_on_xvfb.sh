#!/usr/bin/env bash
# run_on_xvfb.sh PROGRAM: runs a Qt test program on the xcb platform of an
# Xvfb server of its own, which goes away with the script.
source "$(dirname "$0")/../../e2e/lib.sh"
e2e_start_x 640x480
"$KORVEL_BIN"
