#!/usr/bin/env bash
# run_with_accessibility.sh PROGRAM: runs a Qt test program on the xcb
# platform of an Xvfb server of its own, with a D-Bus session bus and
# at-spi2-core's accessibility bus, so that Qt's AT-SPI bridge is on and
# accessibility updates flow; all go away with the script.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_start_x 640x480
e2e_start_accessibility
"$KORVEL_BIN"
