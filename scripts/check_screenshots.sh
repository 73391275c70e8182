#!/usr/bin/env bash
# scripts/check_screenshots.sh: renders the screenshots afresh into a
# temporary directory (scripts/screenshots.sh) and fails when any PNG the
# README shows differs from its fresh rendering in a single pixel
# (ImageMagick's absolute-error count; the PNG bytes carry metadata and
# are not compared), or has none. KORVEL_SCREENSHOT_RENDERER, when set,
# names the renderer already built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT

"$here/scripts/screenshots.sh" "$fresh" >/dev/null

# shown_shots: the screenshots README.md shows, one path a line.
shown_shots() {
    grep -o 'docs/screenshots/[A-Za-z0-9_.-]*\.png' "$here/README.md" | sort -u
}

# differing_pixels SHOWN FRESH: how many pixels differ; "all" when the two
# are not of one size.
differing_pixels() {
    local sizes
    sizes="$(identify -format '%wx%h\n' "$1" "$2" | sort -u | wc -l)"
    [ "$sizes" -eq 1 ] || { echo all; return; }
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

stale=()
while read -r shot; do
    name="$(basename "$shot")"
    if [ ! -f "$here/$shot" ] || [ ! -f "$fresh/$name" ]; then
        echo "screenshot $shot: shown in README.md, but not both committed and rendered"
        stale+=("$shot")
        continue
    fi
    pixels="$(differing_pixels "$here/$shot" "$fresh/$name")"
    if [ "$pixels" = 0 ]; then
        echo "ok: screenshot $shot matches its fresh rendering"
    else
        echo "screenshot $shot differs from its fresh rendering ($pixels pixels)"
        stale+=("$shot")
    fi
done < <(shown_shots)

if [ ${#stale[@]} -ne 0 ]; then
    echo "FAIL: ${#stale[@]} README screenshot(s) stale; run scripts/screenshots.sh and commit the result" >&2
    exit 1
fi
[ -n "$(shown_shots)" ] || { echo "FAIL: README.md shows no screenshot" >&2; exit 1; }
echo "all README screenshots match their fresh renderings"
