#!/usr/bin/env bash
# ./test.sh [STEP...]: installs what is missing, builds Korvel and runs the
# whole test suite, step by step, with each step's time:
#   linux       the Linux build's tests through CTest (on Xvfb when there is
#               no display): unit, GUI, platform and end-to-end tests
#   sanitizers  the same suite built with AddressSanitizer and
#               UndefinedBehaviorSanitizer, leaks reported
#   fuzz        the fuzz targets, for a bounded time
#   format      the C++ sources as .clang-format wants them
#   package     the Debian package built, checked, unpacked and started
#   debian13    the linux step again on Debian 13 (Qt 6.8, GCC 14), in a
#               minimal root made with debootstrap and kept with its
#               packages under ~/.cache/korvel/debian13 (as root, or
#               through sudo)
#   windows     the whole program for Windows: Qt for Windows (built once),
#               korvel.exe cross-built with mingw-w64, tests under Wine
# Names given on the command line run only those steps, and only their
# packages are installed. Every step runs even when an earlier one fails; a
# step whose commands are missing after the install fails at once, naming
# the command and its package. The exit status says whether all passed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
source scripts/ensure_packages.sh
source scripts/lib/compiler_cache.sh

# Chained with &&: a step runs where errexit does not hold, and stale
# binaries must never be tested after a failed build. The Debian 13 root
# runs this step with its own presets (KORVEL_LINUX_PRESET=debian13), so
# its build stays apart from the host's in the checkout it shares.
linux_tests() {
    local run=() preset="${KORVEL_LINUX_PRESET:-dev}"
    [ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 800x600x24")
    use_compiler_cache
    cmake --preset "$preset" "${COMPILER_CACHE_ARGS[@]}" >/dev/null && cmake --build --preset "$preset" &&
        "${run[@]}" ctest --preset "$preset"
}

all_steps=(linux sanitizers fuzz format package debian13 windows)
step_command() {
    case "$1" in
        linux) echo linux_tests ;;
        sanitizers) echo scripts/sanitizer_tests.sh ;;
        fuzz) echo "scripts/fuzz.sh ${KORVEL_FUZZ_SECONDS:-60}" ;;
        format) echo scripts/check_format.sh ;;
        package) echo scripts/package_test.sh ;;
        debian13) echo scripts/debian13_tests.sh ;;
        windows) echo scripts/windows_app_tests.sh ;;
        *) return 1 ;;
    esac
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=("${all_steps[@]}")
for name in "${steps[@]}"; do
    step_command "$name" >/dev/null || { echo "unknown step: $name (steps: ${all_steps[*]})" >&2; exit 2; }
done
# The chosen steps' packages in one apt-get run; each step then checks its
# commands before it starts.
install_steps "${steps[@]}"

# Qt for Windows takes half an hour to build on a fresh machine. When the
# windows step comes after others, that build starts now at idle priority,
# on the processor time the other steps leave unused (their end-to-end
# tests mostly wait on the screen), and the windows step waits for the
# rest; with Qt already built this does nothing.
# KORVEL_QT_BACKGROUND=0 builds it in the windows step instead.
start_qt_windows_early() {
    [ "${KORVEL_QT_BACKGROUND:-1}" != 0 ] || return 0
    local i
    for i in "${!steps[@]}"; do
        [ "${steps[$i]}" = windows ] && [ "$i" -gt 0 ] || continue
        ensure_step windows >/dev/null &&
            scripts/build-qt-windows.sh --background "$here/build/qt-windows-background.log" ||
            echo "Qt for Windows: not started early; the windows step builds it"
        return 0
    done
}
start_qt_windows_early

failed=()
summary=()
for name in "${steps[@]}"; do
    echo "==== $name"
    started=$(date +%s)
    # shellcheck disable=SC2046,SC2091
    if ensure_step "$name" && $(step_command "$name"); then result=passed; else result=FAILED; failed+=("$name"); fi
    summary+=("$(printf '%-11s %-6s %5d s' "$name" "$result" $(( $(date +%s) - started )))")
    echo "==== $name: $result"
done

echo "==== summary"
printf '%s\n' "${summary[@]}"
[ ${#failed[@]} -eq 0 ]
