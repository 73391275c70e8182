#!/usr/bin/env bash
# Instructions per tick of the panel, counted by callgrind: exact numbers
# that show a regression where a timing would drown in noise.
#
#   scripts/tick_cost.sh [TICKS]          (default 40)
#
# Builds the "bench" preset's tick_cost driver (bench/tick_cost.cpp), which
# runs the panel on the offscreen platform and reports the instructions of
# one tick (the sampler's tick, the layout work and the repaint that follow
# it) in seven cases. With all five modules on: steady (no figure changes),
# one (the CPU figure changes), all (all five change) and card (as all,
# with the CPU's details card open). With the temperature and GPU modules
# on too: seven (all seven change), the five over scripted figures; eight
# (the disk activity on too, all eight change); and
# machine (this machine's own statistics, so its count depends on the
# machine). Start-up and warm-up ticks are not counted. The column
# "sampler" is the part of a tick spent in the panel's tick handler:
# reading the figures, putting them into the row and, in "card", reading
# and laying out the card, before the event loop lays out and repaints.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ticks="${1:-40}"
source "$here/scripts/ensure_packages.sh"
ensure_step tick_cost

cmake -S "$here" --preset bench >/dev/null
cmake --build "$here/build/bench" --parallel 2 --target tick_cost >/dev/null
driver="$here/build/bench/bench/tick_cost"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '%-8s %12s %12s %12s\n' case instructions per_tick sampler
for which in steady one all seven eight card machine; do
    valgrind --tool=callgrind --toggle-collect='*run_ticks*' \
        --callgrind-out-file="$work/$which.out" "$driver" "$which" "$ticks" \
        >"$work/$which.log" 2>&1 || { cat "$work/$which.log" >&2; exit 1; }
    total=$(awk '/^summary:/ {print $2}' "$work/$which.out")
    sampler=$(callgrind_annotate --inclusive=yes "$work/$which.out" |
        awk '/SystemKorvel::update_stats\(\)/ && !found {gsub(",", "", $1); print $1; found = 1}')
    printf '%-8s %12d %12d %12d\n' "$which" "$total" $((total / ticks)) $((${sampler:-0} / ticks))
done
