#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang (the "fuzz"
# preset: AddressSanitizer, UndefinedBehaviorSanitizer, leak checks) and runs
# them from their seed corpora for SECONDS of processor time in all
# (default 60), shared evenly: all targets at once, over two processors.
# Fails on a crash, a leak, a hang of one input or a blown memory limit; the
# input that did it is kept under build/fuzz/artifacts.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
targets=(settings procfs sensors)

source "$root/scripts/ensure_packages.sh"
source "$root/scripts/lib/compiler_cache.sh"
ensure_step fuzz
use_compiler_cache

cd "$root"
cmake --preset fuzz "${COMPILER_CACHE_ARGS[@]}" >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$root/build/fuzz/artifacts"
mkdir -p "$artifacts"
# All targets run at once on two processors: over SECONDS / 2 of wall time
# each gets its even share of SECONDS of processor time.
processors=2
per_target=$(( seconds / processors ))
[ "$per_target" -ge 1 ] || per_target=1

declare -A running
for target in "${targets[@]}"; do
    # The seeds are copied so that the inputs libFuzzer adds stay out of the
    # source tree.
    cp -r "$root/tests/fuzz/corpus/$target" "$work/$target"
    echo "== fuzz_$target: ${per_target}s"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
        "$root/build/fuzz/tests/fuzz/fuzz_$target" \
        -max_total_time="$per_target" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$artifacts/${target}-" \
        "$work/$target" >"$work/$target.log" 2>&1 &
    running[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    if ! wait "${running[$target]}"; then
        tail -n 60 "$work/$target.log"
        echo "fuzz_$target FAILED; the input is in $artifacts" >&2
        status=1
        continue
    fi
    echo "== fuzz_$target"
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done ' "$work/$target.log" || true
done
exit "$status"
