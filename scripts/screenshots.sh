#!/usr/bin/env bash
# scripts/screenshots.sh [KORVEL_BINARY]: renders the panel in a few
# configurations and the settings dialog's three tabs, each on an X server
# of its own with a compositor (the panel is translucent) over a plain
# backdrop, into docs/screenshots/*.png. Builds the release preset when no
# binary is given. The panel runs in a temporary working directory that
# holds the settings file of each configuration.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/docs/screenshots"
source "$here/scripts/ensure_packages.sh"
ensure_step screenshots

binary="${1:-}"
if [ -z "$binary" ]; then
    cmake -S "$here" --preset release >/dev/null
    cmake --build "$here/build/release" --parallel 2
    binary="$here/build/release/korvel"
fi
source "$here/tests/e2e/lib.sh" "$(realpath "$binary")"
mkdir -p "$out"

SCREEN=1280x720
BACKDROP=('#4a5a70' '#1f2633')   # a plain desktop-like gradient, top to bottom
MARGIN=16          # backdrop shown around the panel
SETTLE=3           # seconds for the first figures to come in

# start_desktop: X server, backdrop and compositor (which paints the root
# window's background pixmap that hsetroot publishes).
start_desktop() {
    e2e_start_x "$SCREEN"
    hsetroot -add "${BACKDROP[1]}" -add "${BACKDROP[0]}" -gradient 0 >/dev/null
    xcompmgr >/dev/null 2>&1 &
    E2E_PIDS+=($!)
}

# stop_all: ends the panel, the compositor, the window manager and the X
# server of the last shot, so that the next one starts from nothing.
stop_all() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    E2E_PIDS=()
}

# capture_area FILE X Y W H: the composited screen in that rectangle,
# clipped to the screen.
capture_area() {
    local file="$1" x="$2" y="$3" w="$4" h="$5"
    [ "$x" -lt 0 ] && { w=$((w + x)); x=0; }
    [ "$y" -lt 0 ] && { h=$((h + y)); y=0; }
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "png:$file"
    echo "wrote $file"
}

# capture_panel NAME: the panel with a margin of backdrop around it.
capture_panel() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$KORVEL_WID")
    capture_area "$out/$1.png" $((x - MARGIN)) $((y - MARGIN)) $((w + 2 * MARGIN)) $((h + 2 * MARGIN))
}

# panel_shot NAME SETTINGS_JSON: the panel started with that settings file.
panel_shot() {
    local dir="$E2E_DIR/$1"
    mkdir -p "$dir"
    [ -n "$2" ] && printf '%s\n' "$2" >"$dir/korvel_v12_config.json"
    start_desktop
    e2e_start_korvel "$dir"
    sleep "$SETTLE"
    capture_panel "$1"
    stop_all
}

panel_shot panel-defaults ''
panel_shot panel-all-modules '{"show_disk": true, "show_net": true}'
panel_shot panel-scale-125 '{"show_disk": true, "show_net": true, "ui_scale": 125}'
panel_shot panel-flat '{"show_disk": true, "show_net": true, "fake_glass": false}'

# Top level: an ordinary window opened afterwards over the panel's place
# stays beneath it.
top_level_shot() {
    local dir="$E2E_DIR/top"
    mkdir -p "$dir"
    printf '{"window_level": "top"}\n' >"$dir/korvel_v12_config.json"
    start_desktop
    e2e_start_wm
    e2e_start_korvel "$dir"
    local x y w h
    read -r x y w h < <(e2e_geometry "$KORVEL_WID")
    xlogo -geometry "200x110+$((x + w / 2 - 100))+$((y + h / 2))" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    sleep "$SETTLE"
    capture_area "$out/panel-top-level.png" $((x - MARGIN)) $((y - MARGIN)) \
        $((w + 2 * MARGIN)) $((h / 2 + 140 + MARGIN))
    stop_all
}
top_level_shot

# wait_for_window NAME_PATTERN: the id of the first visible window whose
# name matches, waiting up to five seconds.
wait_for_window() {
    local id i
    for i in $(seq 1 50); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}

# The settings dialog, opened from the panel menu, one shot per tab.
dialog_shots() {
    local dir="$E2E_DIR/dialog" x y w h dialog tab
    mkdir -p "$dir"
    start_desktop
    e2e_start_korvel "$dir"
    read -r x y w h < <(e2e_geometry "$KORVEL_WID")
    xdotool mousemove $((x + w / 3)) $((y + h / 2))
    sleep 0.3
    xdotool click 3
    sleep 0.5
    xdotool key Down Return
    dialog="$(wait_for_window '^Korvel Settings$')"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.5
    for tab in modules design colors; do
        import -window "$dialog" "png:$out/settings-$tab.png"
        echo "wrote $out/settings-$tab.png"
        xdotool key ctrl+Tab
        sleep 0.5
    done
    stop_all
}
dialog_shots

echo "screenshots in $out"
