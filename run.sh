#!/usr/bin/env bash
# Installs what is missing, builds Korvel and starts the panel in the
# current directory (the settings file is read from and written there).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_step build
cmake -S "$here" --preset release >/dev/null
cmake --build "$here/build/release" --parallel 2
exec "$here/build/release/korvel" "$@"
