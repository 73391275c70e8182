#!/usr/bin/env bash
# check_translations.sh current|finished
#   current   lupdate, run against the sources as
#             scripts/update_translations.sh runs it, changes none of the
#             committed translations/korvel_*.ts: no text of the sources is
#             missing from one, and none that is gone stays
#   finished  lrelease finds every message of every language translated:
#             none unfinished, none untranslated
# It works on copies in a temporary directory and writes nothing else.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
lrelease="${KORVEL_LRELEASE:-/usr/lib/qt6/bin/lrelease}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

check_current() {
    cp "$here"/translations/korvel_*.ts "$work/"
    "$here/scripts/update_translations.sh" "$work"
    local committed
    for committed in "$here"/translations/korvel_*.ts; do
        if ! cmp -s "$committed" "$work/$(basename "$committed")"; then
            echo "$(basename "$committed") is stale; run scripts/update_translations.sh:"
            diff -u "$committed" "$work/$(basename "$committed")" | head -40
            failed=1
        fi
    done
    [ -e "$work/korvel_de.ts" ] || { echo "no translations found"; failed=1; }
}

# lrelease reports "Generated N translation(s) (F finished and U
# unfinished)" and, when some have none at all, "Ignored M untranslated
# source text(s)".
check_finished() {
    local ts report
    for ts in "$here"/translations/korvel_*.ts; do
        report="$("$lrelease" "$ts" -qm "$work/$(basename "$ts" .ts).qm" 2>&1)"
        if grep -Eq '[1-9][0-9]* unfinished|Ignored [1-9]' <<<"$report" ||
            ! grep -q 'Generated' <<<"$report"; then
            echo "$(basename "$ts"): $(grep -E 'Generated|Ignored' <<<"$report" | tr '\n' ' ')"
            failed=1
        fi
    done
}

case "${1:-}" in
    current) check_current ;;
    finished) check_finished ;;
    *) echo "usage: $0 current|finished" >&2; exit 2 ;;
esac
[ "$failed" -eq 0 ] && echo "translations: $1: ok"
exit "$failed"
