#!/usr/bin/env bash
# scripts/screenshots.sh [OUT_DIR]: renders the README's screenshots into
# OUT_DIR (default docs/screenshots), replacing the PNGs there, from
# scripted figures: tools/screenshot_scenes draws the panel, its details
# cards and the settings dialog on Qt's offscreen platform with nothing of
# this machine in them. So that two Debian 12 machines draw the same
# pixels, the renderer runs with a bare environment: the fonts of
# fonts-dejavu-core, and fonts-droid-fallback's for the Japanese dialog's
# glyphs, alone (a fontconfig file of its own that lists only those
# packages' directories), a fixed font DPI, and a temporary HOME, cache
# and working directory.
# Builds the renderer in the release build (-DKORVEL_BUILD_TOOLS=ON) unless
# KORVEL_SCREENSHOT_RENDERER names one already built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$here/docs/screenshots}")"
source "$here/scripts/ensure_packages.sh"
ensure_step screenshots

renderer="${KORVEL_SCREENSHOT_RENDERER:-}"
if [ -z "$renderer" ]; then
    cmake -S "$here" --preset release -DKORVEL_BUILD_TOOLS=ON >/dev/null
    cmake --build "$here/build/release" --target screenshot_scenes --parallel 2
    renderer="$here/build/release/tools/screenshot_scenes"
fi
renderer="$(realpath "$renderer")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The directories that hold the two packages' fonts.
font_dirs() {
    dpkg -L fonts-dejavu-core fonts-droid-fallback | sed -n 's|/[^/]*\.ttf$||p' | sort -u
}

# write_fontconfig FILE: those directories only, a cache in the scratch
# directory, and the rendering spelled out rather than left to defaults.
write_fontconfig() {
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        font_dirs | sed 's|.*|  <dir>&</dir>|'
        echo "  <cachedir>$scratch/cache/fontconfig</cachedir>"
        # The generic families, and any family asked for that is not there
        # (the panel asks for Segoe UI), end at the package's own.
        echo '  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>'
        echo '  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>'
        echo '  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>'
        echo '  <match target="pattern">'
        echo '    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>'
        echo '  </match>'
        echo '  <match target="font">'
        echo '    <edit name="antialias" mode="assign"><bool>true</bool></edit>'
        echo '    <edit name="hinting" mode="assign"><bool>true</bool></edit>'
        echo '    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>'
        echo '    <edit name="rgba" mode="assign"><const>none</const></edit>'
        echo '    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>'
        echo '  </match>'
        echo '</fontconfig>'
    } >"$1"
}

write_fontconfig "$scratch/fonts.conf"
mkdir -p "$scratch/home" "$scratch/cache" "$scratch/config" "$scratch/shots"
mkdir -m 700 "$scratch/runtime"
(cd "$scratch/home" && env -i PATH=/usr/bin:/bin LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
    HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch/runtime" FONTCONFIG_FILE="$scratch/fonts.conf" \
    QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 "$renderer" "$scratch/shots")

mkdir -p "$out"
rm -f "$out"/*.png
cp "$scratch/shots"/*.png "$out/"
echo "screenshots in $out"
