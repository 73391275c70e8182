#!/usr/bin/env bash
# scripts/check_format.sh [--fix]: lists the C++ sources under src, tests and
# bench that clang-format (.clang-format at the top) would change, and fails
# when there are any; with --fix, rewrites them in place instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

fix=0
case "${1:-}" in
    --fix) fix=1 ;;
    "") ;;
    *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

formatter="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$formatter" ]; then
    echo "clang-format not found (Debian: clang-format-14)" >&2
    exit 2
fi

# Tracked files and new ones not yet added, minus ignored ones.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- src tests bench |
    grep -E '\.(cpp|h)$' | sort -u)

unformatted=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    if ! "$formatter" --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done

if [ ${#unformatted[@]} -eq 0 ]; then
    echo "all ${#files[@]} files formatted"
    exit 0
fi
if [ "$fix" -eq 1 ]; then
    "$formatter" --style=file -i "${unformatted[@]}"
    printf 'formatted %s\n' "${unformatted[@]}"
    exit 0
fi
printf '%s\n' "${unformatted[@]}"
echo "${#unformatted[@]} of ${#files[@]} files need formatting: $0 --fix" >&2
exit 1
