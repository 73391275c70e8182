#!/usr/bin/env bash
# Builds the release preset with the flags Debian builds its packages with,
# makes the Debian package and checks it without installing anything: its
# files, Depends and Recommends, lintian's verdict, the hardening of the
# packaged binary, that apt could satisfy the dependencies here, that the
# desktop entry and the software-centre metadata are valid and in the ten
# languages and that the entry starts the panel in the per-user data
# directory, and that the packaged binary, unpacked into
# a scratch root, answers --version and opens its window on an X server of
# its own, writing no file but its lock at start-up; and that the README's
# screenshots match a fresh rendering (scripts/check_screenshots.sh). Writes
# only into build/release and temporary directories.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build/release"
source "$here/scripts/ensure_packages.sh"
source "$here/scripts/lib/compiler_cache.sh"
ensure_step package
use_compiler_cache

# Debian's flags with every hardening feature on: fortify, stack protector,
# RELRO with immediate binding and PIE from Debian 12's dpkg-buildflags.
# CMake reads no CPPFLAGS, so they go in front of the compiler's flags, as
# debhelper puts them; run in the source tree, whose path dpkg-buildflags
# then maps out of the binary.
debian_flags() { (cd "$here" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
# Two features that hardening=+all holds from dpkg 1.22 (Debian 13) on are
# not known to Debian 12's dpkg 1.21: stack clash protection and branch
# (control-flow) protection. Their flags are added as dpkg 1.22 adds them,
# where dpkg-buildflags does not know the feature.
newer_hardening_flags() {
    local features
    features="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --query-features hardening)"
    grep -qx 'Feature: stackclash' <<<"$features" || echo -fstack-clash-protection
    grep -qx 'Feature: branch' <<<"$features" && return 0
    case "$(dpkg --print-architecture)" in
        amd64) echo -fcf-protection ;;
        arm64) echo -mbranch-protection=standard ;;
    esac
}
cxx_flags="$(debian_flags CPPFLAGS) $(debian_flags CXXFLAGS) $(newer_hardening_flags | tr '\n' ' ')"
cmake -S "$here" --preset release "${COMPILER_CACHE_ARGS[@]}" -DKORVEL_BUILD_TOOLS=ON \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$(debian_flags LDFLAGS)" >/dev/null
cmake --build "$build" --parallel 2
rm -f "$build"/korvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/korvel_*.deb)"
echo "package: $deb ($(stat -c %s "$deb") bytes)"

# The end-to-end helpers bring the X server, the checks and the clean-up of
# the temporary directory; the binary they start is the unpacked one.
source "$here/tests/e2e/lib.sh" unset
root="$E2E_DIR/root"
KORVEL_BIN="$root/usr/bin/korvel"

contents="$(dpkg-deb -c "$deb")"
metainfo=./usr/share/metainfo/invalid.korvel.korvel.metainfo.xml
for path in ./usr/bin/korvel ./usr/share/applications/korvel.desktop "$metainfo" \
    ./usr/share/icons/hicolor/scalable/apps/korvel.svg ./usr/share/man/man1/korvel.1.gz \
    ./usr/share/doc/korvel/copyright ./usr/share/doc/korvel/changelog.gz; do
    check "package holds $path" grep -q " $path\$" <<<"$contents"
done
check "package holds nothing outside /usr" test -z "$(awk '{print $6}' <<<"$contents" | grep -v '^\./usr/' || true)"

# Debian's own checker: no error and no warning. Its informational notes
# are shown too; of them, those about hardening and stripping must not be.
run_lintian() {
    lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" \
        >"$E2E_DIR/lintian.log" 2>&1
    local rc=$?
    cat "$E2E_DIR/lintian.log"
    return $rc
}
check "lintian finds no error and no warning" run_lintian
check "lintian finds the binary hardened and stripped (no hardening-no-*, binary-has-unneeded-section)" \
    test -z "$(grep -E 'hardening-no-|binary-has-unneeded-section' "$E2E_DIR/lintian.log" || true)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
depends_names="$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')"
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6dbus6 qt6-qpa-plugins; do
    check "depends on $pkg" grep -qxF "$pkg" <<<"$depends_names"
done
# apt resolves the Depends line against this system's packages without
# touching it (a simulation needs no lock and writes nothing).
# simulate_install [--install-recommends]: Depends alone, or with Recommends.
simulate_install() {
    apt-get install --simulate --no-install-recommends "$@" -o Debug::NoLocking=1 "$deb" \
        >"$E2E_DIR/apt.log" 2>&1 || { cat "$E2E_DIR/apt.log" >&2; return 1; }
}
check "apt could install the package here" simulate_install
# Qt's own texts in the user's language: recommended, so that a minimal
# install may leave them out, and resolvable here like the Depends.
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Recommends: $recommends"
check "recommends qt6-translations-l10n (Qt's own texts)" test "$recommends" = qt6-translations-l10n
check "apt could install the package with what it recommends here" simulate_install --install-recommends

# hardening-check on a binary: every feature present. Two of its answers
# are known false alarms here, and are said so:
# - "Control flow integrity" is read from the binary's GNU property note
#   alone, which says IBT and SHSTK only when every object linked in has
#   them. Debian 12's glibc start files (Scrt1.o) lack them, so every
#   program linked there gets "no". Where they do, the protection is looked
#   for in the code instead: the endbr64 landing pads that -fcf-protection
#   puts at the start of functions (a program built without it has only
#   the few of GCC's crtbeginS.o).
# - "Stack clash protection: unknown": hardening-check knows the probes only
#   by the loop that guards a stack area of run-time size (alloca, a
#   variable-length array), which korvel has none of; it does not count
#   "unknown" as a failure.
hardening_check() {
    local binary="$1" start_files cfi=()
    start_files="$(gcc -print-file-name=Scrt1.o)"
    if [ "$(dpkg --print-architecture)" = amd64 ] &&
        ! readelf -n "$start_files" | grep -q 'x86 feature: IBT, SHSTK'; then
        echo "false alarm: $start_files lacks the IBT and SHSTK property, so no program linked" \
            "with it has one; the landing pads are counted instead"
        cfi=(--nocfprotection)
    fi
    hardening-check "${cfi[@]}" "$binary" || return 1
    [ ${#cfi[@]} -eq 0 ] || landing_pads_beyond_start_files "$binary"
}
# landing_pads_beyond_start_files BINARY: more endbr64 instructions in
# BINARY than GCC's start file crtbeginS.o brings.
landing_pads_beyond_start_files() {
    local pads start_pads
    pads="$(objdump -d "$1" | grep -c endbr64 || true)"
    start_pads="$(objdump -d "$(gcc -print-file-name=crtbeginS.o)" | grep -c endbr64 || true)"
    echo "endbr64 landing pads: $pads (crtbeginS.o alone: $start_pads)"
    [ "$pads" -gt "$start_pads" ]
}

# The languages Korvel is translated into: a text of the desktop entry or
# of the software-centre metadata is in each of them.
korvel_languages=(de fr es pt_BR it pl ru uk zh_CN ja)
# desktop_untranslated ENTRY: the entry's texts that lack a language, as
# KEY[LANGUAGE] (the name, Korvel, is the same in every language), and the
# name of its Settings action, as Settings:Name[LANGUAGE].
desktop_untranslated() {
    local key language action
    action="$(sed -n '/^\[Desktop Action Settings\]/,/^\[/p' "$1")"
    for language in "${korvel_languages[@]}"; do
        for key in GenericName Comment Keywords; do
            sed '/^\[Desktop Action/,$d' "$1" | grep -q "^$key\[$language\]=" || echo "$key[$language]"
        done
        grep -q "^Name\[$language\]=" <<<"$action" || echo "Settings:Name[$language]"
    done
}
# metainfo_untranslated METAINFO: for each language, the kinds of element
# (summary, paragraph, list item) of the component, its releases aside,
# that it has fewer or more of than in English, as TAG[LANGUAGE].
metainfo_untranslated() {
    local component tag language english
    component="$(sed '/<releases>/,$d' "$1")"
    for tag in summary p li; do
        english="$(grep -c "<$tag>" <<<"$component" || true)"
        for language in "${korvel_languages[@]}"; do
            [ "$(grep -c "<$tag xml:lang=\"$language\">" <<<"$component" || true)" = "$english" ] ||
                echo "$tag[$language]"
        done
    done
}

dpkg-deb -x "$deb" "$root"
entry="$root/usr/share/applications/korvel.desktop"
check "desktop entry is valid" desktop-file-validate "$entry"
missing="$(desktop_untranslated "$entry" | tr '\n' ' ')"
check "desktop entry's texts are in the ten languages (missing: ${missing:-none})" test -z "$missing"
check "AppStream metadata valid, no warning" appstreamcli validate --no-net "$root/$metainfo"
missing="$(metainfo_untranslated "$root/$metainfo" | tr '\n' ' ')"
check "AppStream summary and description are in the ten languages (missing: ${missing:-none})" \
    test -z "$missing"
# The tree as a software centre reads it: the launchable names a desktop
# entry that the package holds.
check "AppStream metadata and the desktop entry it launches agree" \
    appstreamcli validate-tree --no-net "$root"
newest_release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/$metainfo" | head -n 1)"
check "AppStream metadata's newest release ($newest_release) is the package's version" \
    test "$newest_release" = "$(dpkg-deb -f "$deb" Version)"
check "packaged binary hardened (hardening-check)" hardening_check "$KORVEL_BIN"
check "the copyright file is machine-readable and names the MIT (Expat) licence" \
    grep -q '^License: Expat' "$root/usr/share/doc/korvel/copyright"
check "packaged --version gives the package's version" \
    test "$(env -u DISPLAY "$KORVEL_BIN" --version)" = "korvel $(dpkg-deb -f "$deb" Version)"

e2e_start_x 800x600

work="$E2E_DIR/work"; mkdir -p "$work"
check "packaged binary opens its window" e2e_start_korvel "$work"
sleep 1.5
check "packaged binary still running" kill -0 "$KORVEL_PID"
# Only the lock that keeps a second panel off this settings file.
check "no file but the lock written at start-up" test "$(ls -A "$work")" = korvel_v12_config.json.lock
kill "$KORVEL_PID"; wait "$KORVEL_PID" 2>/dev/null || true

# The menu's way in: the entry's command line as a desktop environment runs
# it (gio parses Exec by the desktop-entry rules), with a fresh home.
home="$E2E_DIR/home"; mkdir -p "$home"
data="$home/.local/share/korvel"
runtime="$E2E_DIR/runtime"; mkdir -p -m 700 "$runtime"
launch_entry() { # launch_entry [ACTION]: the entry, or one of its actions, as a desktop runs it
    (cd "$E2E_DIR" && env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        PATH="$root/usr/bin:$PATH" /usr/bin/python3 -c '
import sys
from gi.repository import Gio
app = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
if len(sys.argv) > 2:
    app.launch_action(sys.argv[2], None)
else:
    app.launch([], None)
' "$entry" "$@") >>"$E2E_DIR/launch.log" 2>&1
}
launch_entry
# The process of the unpacked binary; the entry's shell runs it as plain
# "korvel", so it is told apart from other panels by its executable.
packaged_pid() {
    local pid
    for pid in $(pgrep -x korvel || true); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$KORVEL_BIN" ] && echo "$pid"
    done
    return 0
}
entry_pid=""
for _ in $(seq 1 100); do
    entry_pid="$(packaged_pid | head -n 1)"
    [ -n "$entry_pid" ] && break
    sleep 0.1
done
check "desktop entry starts the panel" test -n "$entry_pid"
if [ -n "$entry_pid" ]; then
    E2E_PIDS+=("$entry_pid")
    check "started in $data" test "$(readlink "/proc/$entry_pid/cwd")" = "$data"
    # The entry's Settings action reaches the same panel: its dialog opens,
    # and no second panel starts.
    launch_entry Settings
    check "the Settings action opens the running panel's dialog" wait_for settings_shown
    check "and starts no other panel" test "$(packaged_pid | wc -l)" = 1
    kill "$entry_pid" 2>/dev/null || true
fi
check "nothing written into the data directory at start-up" \
    test -z "$(ls -A "$data" 2>/dev/null | grep -vxF korvel_v12_config.json.lock)"

check "README screenshots match their fresh rendering" \
    env KORVEL_SCREENSHOT_RENDERER="$build/tools/screenshot_scenes" "$here/scripts/check_screenshots.sh"

e2e_finish
