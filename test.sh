#!/usr/bin/env bash
# Installs what is missing, builds Korvel with its tests and runs the whole
# suite: the Linux build through CTest (on Xvfb when there is no display),
# then the Windows platform layer cross-built and run under Wine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
source scripts/ensure_packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset dev >/dev/null
cmake --build --preset dev

if [ -n "${DISPLAY:-}" ]; then
    ctest --preset dev
else
    xvfb-run -a -s "-screen 0 800x600x24" ctest --preset dev
fi

if [ -x scripts/windows_tests.sh ]; then
    scripts/windows_tests.sh
fi
