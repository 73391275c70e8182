#!/usr/bin/env bash
# Cross-builds the Windows platform layer with mingw-w64 and runs its tests
# under Wine, in a temporary Wine prefix that is removed afterwards. Wine's
# null graphics driver (set up by scripts/wine_run.sh) gives the stacking
# tests real windows without an X server. Exits non-zero when a test fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross

# The prefix and the wineserver's socket directory (under $TMPDIR) both live
# in one temporary directory, removed at the end.
export WINEDEBUG=-all
wine_root="$(mktemp -d)"
export WINEPREFIX="$wine_root/prefix" TMPDIR="$wine_root/tmp"
mkdir "$WINEPREFIX" "$TMPDIR"
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$wine_root"
}
trap cleanup EXIT

# Making the prefix takes most of the run's time; doing it before the tests
# keeps it out of the first test's time limit.
scripts/wine_run.sh cmd /c exit 0 >/dev/null 2>&1 || true

status=0
ctest --preset windows-cross || status=$?
if [ "$status" -eq 0 ]; then
    echo "windows tests (Wine): passed"
else
    echo "windows tests (Wine): FAILED"
fi
exit "$status"
