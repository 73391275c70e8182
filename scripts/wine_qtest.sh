#!/usr/bin/env bash
# wine_qtest.sh TEST.exe [ARGS...]: runs a QtTest program for Windows under
# Wine (through wine_run.sh) and prints its log. A Qt program's standard
# output does not reach a Unix pipe under Wine, so QtTest writes its log to
# a file, shown afterwards. Exits with the test's exit code.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
log_dir="$(mktemp -d)"
trap 'rm -rf "$log_dir"' EXIT
"$here/wine_run.sh" "$@" -o "$log_dir/log.txt,txt"
status=$?
cat "$log_dir/log.txt" 2>/dev/null || echo "(no test log)"
exit "$status"
