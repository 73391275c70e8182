#!/usr/bin/env bash
# sanitizer_tests.sh [CTEST ARGS...]: builds the whole suite with
# AddressSanitizer and UndefinedBehaviorSanitizer (the "asan" preset) and
# runs it, leaks reported, on Xvfb when there is no display. Leaks inside
# system libraries are suppressed by scripts/lsan.supp; none of our own are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/ensure_packages.sh
source scripts/lib/compiler_cache.sh
ensure_step sanitizers
use_compiler_cache

cmake --preset asan "${COMPILER_CACHE_ARGS[@]}" >/dev/null
cmake --build --preset asan

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The long runs are cut down: the sanitizers slow every step several times.
# The test preset leaves out the end-to-end tests labelled "session" (the
# panel in a Wayland compositor or between network namespaces): they prove
# how a session handles the window, which the linux step has proven.
export KORVEL_KILL_ROUNDS="${KORVEL_KILL_ROUNDS:-200}"
export KORVEL_SOAK_DIVISOR="${KORVEL_SOAK_DIVISOR:-10}"

if [ -n "${DISPLAY:-}" ]; then
    ctest --preset asan "$@"
else
    xvfb-run -a -s "-screen 0 800x600x24" ctest --preset asan "$@"
fi
