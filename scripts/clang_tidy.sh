#!/usr/bin/env bash
# scripts/clang_tidy.sh [BUILD_DIR]: runs clang-tidy with the checks of
# .clang-tidy over the sources under src/ that the build directory compiles
# (default build/tidy, configured here with a compile database when it has
# none). Fails on any finding.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build/tidy}")"
jobs="${TIDY_JOBS:-2}"
source "$here/scripts/ensure_packages.sh"
ensure_step tidy

tidy="$(command -v clang-tidy-14 || command -v clang-tidy || true)"
if [ -z "$tidy" ]; then
    echo "clang-tidy not found (Debian: clang-tidy-14)" >&2
    exit 2
fi

if [ ! -f "$build/compile_commands.json" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVEL_BUILD_TESTS=OFF \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi
# Moc's generated sources must exist for the compile commands to hold.
cmake --build "$build" --parallel "$jobs" --target korvel_app_autogen korvel_panel_autogen \
    korvel_ui_autogen korvel_stats_autogen korvel_settings_autogen >/dev/null

# The sources of src/ in the compile database: the Linux build's files.
mapfile -t sources < <(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" |
    sed 's/"file": *"\(.*\)"/\1/' | grep "^$here/src/" | sort -u)
if [ ${#sources[@]} -eq 0 ]; then
    echo "no sources of src/ in $build/compile_commands.json" >&2
    exit 2
fi

echo "clang-tidy over ${#sources[@]} files, $jobs at a time"
log_dir="$(mktemp -d)"
trap 'rm -rf "$log_dir"' EXIT
printf '%s\n' "${sources[@]}" |
    xargs -P "$jobs" -I{} sh -c '"$1" -p "$2" --quiet "$3" >"$4/$(echo "$3" | tr / _).log" 2>&1 ||
        echo "$3" >>"$4/failed"' sh "$tidy" "$build" {} "$log_dir"

if [ -s "$log_dir/failed" ]; then
    cat "$log_dir"/*.log | grep -v -e '^[0-9]* warnings* generated' -e '^Suppressed' \
        -e '^Use -header-filter' || true
    echo "clang-tidy findings in:" >&2
    sort "$log_dir/failed" >&2
    exit 1
fi
echo "clang-tidy: no findings"
