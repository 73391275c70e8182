#!/usr/bin/env bash
# Builds the release preset, makes the Debian package and checks it without
# installing anything: its files and Depends, lintian's verdict, that apt
# could satisfy the dependencies here, that the desktop entry is valid and
# starts the panel in the per-user data directory, and that the packaged
# binary, unpacked into a scratch root, answers --version and opens its
# window on an X server of its own, writing no file but its lock at
# start-up. Writes only into build/release and a temporary directory.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build/release"
source "$here/scripts/ensure_packages.sh"
ensure_step package

cmake -S "$here" --preset release >/dev/null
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
for path in ./usr/bin/korvel ./usr/share/applications/korvel.desktop \
    ./usr/share/icons/hicolor/scalable/apps/korvel.svg ./usr/share/man/man1/korvel.1.gz \
    ./usr/share/doc/korvel/copyright ./usr/share/doc/korvel/changelog.gz; do
    check "package holds $path" grep -q " $path\$" <<<"$contents"
done
check "package holds nothing outside /usr" test -z "$(awk '{print $6}' <<<"$contents" | grep -v '^\./usr/' || true)"

# Debian's own checker: no error and no warning (its informational notes
# are shown, not counted).
run_lintian() {
    lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_DIR/lintian.log" 2>&1
    local rc=$?
    cat "$E2E_DIR/lintian.log"
    return $rc
}
check "lintian finds no error and no warning" run_lintian

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
depends_names="$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')"
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    check "depends on $pkg" grep -qxF "$pkg" <<<"$depends_names"
done
# apt resolves the Depends line against this system's packages without
# touching it (a simulation needs no lock and writes nothing).
simulate_install() {
    apt-get install --simulate --no-install-recommends -o Debug::NoLocking=1 "$deb" \
        >"$E2E_DIR/apt.log" 2>&1 || { cat "$E2E_DIR/apt.log" >&2; return 1; }
}
check "apt could install the package here" simulate_install

dpkg-deb -x "$deb" "$root"
entry="$root/usr/share/applications/korvel.desktop"
check "desktop entry is valid" desktop-file-validate "$entry"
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
(cd "$E2E_DIR" && env -u XDG_DATA_HOME HOME="$home" PATH="$root/usr/bin:$PATH" \
    gio launch "$entry") >"$E2E_DIR/launch.log" 2>&1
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
    kill "$entry_pid" 2>/dev/null || true
fi
check "nothing written into the data directory at start-up" \
    test -z "$(ls -A "$data" 2>/dev/null | grep -vxF korvel_v12_config.json.lock)"

e2e_finish
