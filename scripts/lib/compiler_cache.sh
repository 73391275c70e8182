# The compiler cache that the test steps build through. Source it, and once
# the step's packages are installed call use_compiler_cache; then configure
# with
#
#   cmake --preset PRESET "${COMPILER_CACHE_ARGS[@]}"
#
# With ccache on PATH, every compile of the build directory goes through it,
# the cache kept under ~/.cache/korvel/ccache beside Qt for Windows and
# shared by all presets and all clones of the project: paths inside the
# source tree are hashed relative to it, and the working directory not at
# all, so a fresh clone elsewhere finds the objects another one compiled.
# The settings ride in the launcher itself, so a later `cmake --build` by
# hand uses the same cache. Without ccache, or with KORVEL_CCACHE=0, the
# arguments switch the launcher off and builds run as before. (The project
# compiles C++ only, so only the C++ launcher is set.)
#
#   KORVEL_CCACHE_DIR   the cache (default ~/.cache/korvel/ccache)
#   KORVEL_CCACHE_SIZE  its size limit (default 2G)

compiler_cache_source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
COMPILER_CACHE_ARGS=(-DCMAKE_CXX_COMPILER_LAUNCHER=)

use_compiler_cache() {
    COMPILER_CACHE_ARGS=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
    [ "${KORVEL_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null || return 0
    local dir="${KORVEL_CCACHE_DIR:-$HOME/.cache/korvel/ccache}"
    mkdir -p "$dir"
    # The limit is kept in the cache's own ccache.conf, where `ccache -s`
    # and the clean-up read it.
    CCACHE_DIR="$dir" ccache --max-size "${KORVEL_CCACHE_SIZE:-2G}" >/dev/null
    COMPILER_CACHE_ARGS=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_DIR=$dir;CCACHE_BASEDIR=$compiler_cache_source_dir;CCACHE_NOHASHDIR=1;ccache")
}
