#!/usr/bin/env bash
# The temperature and GPU modules on the real binary: switched on by
# keyboard in the open dialog, each adds a block to the row at once and its
# key after the twenty of the file. On a machine without a temperature
# sensor or a readable GPU both show "--" and the dialog says why.
source "$(dirname "$0")/lib.sh"
e2e_start_x 1000x600
e2e_start_accessibility

dir="$E2E_DIR/modules"; mkdir -p "$dir"
form="$(expected_settings -1 -1)"
printf '%s' "$form" >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"
read -r _ _ width height < <(e2e_settled_geometry "$KORVEL_WID" "* * 402 60")
check "three blocks at first (${width}x$height)" test "${width}x$height" = 402x60

open_settings_dialog
# From the tab bar: CPU, RAM, disk, network, battery, then the temperature.
xdotool key Tab Tab Tab Tab Tab Tab space
temperature_on="${form%$'\n}'},"$'\n''    "show_temp": true'$'\n}'
file_is() { [ "$(cat "$dir/$SETTINGS_FILE")" = "$1" ]; }
check "show_temp is appended after the twenty" wait_for file_is "$temperature_on"
xdotool key Tab space
both_on="${temperature_on%$'\n}'},"$'\n''    "show_gpu": true'$'\n}'
check "show_gpu is appended after it" wait_for file_is "$both_on"
read -r _ _ width height < <(e2e_settled_geometry "$KORVEL_WID" "* * 624 60")
check "two more blocks at once (${width}x$height)" test "${width}x$height" = 624x60

texts="$E2E_DIR/texts"
check "texts read over AT-SPI" timeout 60 /usr/bin/python3 "$(dirname "$0")/read_texts.py" >"$texts"
check "the row shows TMP" grep -q '^label|TMP|' "$texts"
check "the row shows GPU" grep -q '^label|GPU|' "$texts"
# What this machine has decides what the blocks may show.
if ! compgen -G '/sys/class/hwmon/hwmon*' >/dev/null && ! compgen -G '/sys/class/thermal/thermal_zone*' >/dev/null; then
    check "no sensor here: TMP shows --" grep -qx 'label|TMP|--' "$texts"
    check "no sensor here: the dialog says why" grep -q '|no temperature sensor found|' "$texts"
else
    check "TMP shows degrees or says why" grep -qE '^label\|TMP\|(-?[0-9]+°C|--)$' "$texts"
fi
if ! compgen -G '/sys/class/drm/card*' >/dev/null; then
    check "no GPU here: GPU shows --" grep -qx 'label|GPU|--' "$texts"
    check "no GPU here: the dialog says why" grep -q '|no GPU found|' "$texts"
else
    check "GPU shows a percent or --" grep -qE '^label\|GPU\|([0-9]+%|--)$' "$texts"
fi
xdotool key Escape
check "Escape closes the dialog" wait_for settings_closed
check "the file holds the two changes and nothing else" file_is "$both_on"
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
