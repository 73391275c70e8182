#!/usr/bin/env bash
# scripts/update_translations.sh: brings translations/korvel_*.ts up to date
# with the texts marked in src/, with Qt Linguist's lupdate: new texts join
# every file unfinished, texts gone from the sources leave, translations of
# texts that stayed are kept. Without line numbers (-locations none), so
# moving code changes no file. KORVEL_LUPDATE names another lupdate.
# tests/translations/check_translations.sh runs the same command into a
# copy and fails when it changes anything.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${KORVEL_LUPDATE:-/usr/lib/qt6/bin/lupdate}"
into="${1:-$here/translations}"
languages=(de fr es pt_BR it pl ru uk zh_CN ja)

cd "$here"
for language in "${languages[@]}"; do
    "$lupdate" -silent -locations none -no-obsolete -disable-heuristic sametext \
        -disable-heuristic similartext -source-language en \
        -target-language "$language" src -ts "$into/korvel_$language.ts"
done
