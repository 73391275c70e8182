#!/usr/bin/env bash
# scripts/minimal_root_test.sh [--without-package PKG]... [--skip-run] [STEP...]
#
# The README's commands as a new contributor runs them on a bare Debian 12
# (a container image is such a system): in a minimal root made with
# `debootstrap --variant=minbase bookworm`, holding nothing but a clone of
# this checkout's HEAD, it runs
#   ./run.sh                 the panel must start and show its window on
#                            an X server standing in for the user's desktop
#   ./test.sh STEP...        (default: linux package format)
# For use before a release; not part of ./test.sh. Needs root (debootstrap,
# chroot, mounts) and, on the machine that runs it, debootstrap, git and
# Xvfb and xdotool (the stand-in for the user's desktop and its check).
#
#   --without-package PKG   drops PKG from the clone's package lists first,
#                           to see what a fresh machine makes of a list that
#                           misses it (repeatable)
#   --skip-run              only ./test.sh
#
#   KORVEL_MINIMAL_ROOT_CACHE   where the root's tarball and the runs live
#                               (default ~/.cache/korvel/minimal-root)
#   KORVEL_DEBIAN_MIRROR        (default http://deb.debian.org/debian)
#   KORVEL_MINIMAL_ROOT_KEEP=1  keeps the run's root afterwards
#
# It writes only under the cache directory, and runs in mount and PID
# namespaces of its own: the mounts it makes (proc, sys, dev) are never seen
# by the host, and are unmounted at the end, also when interrupted; every
# process started in the root ends with it. The root shares the host's
# network, for apt.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
self="$here/scripts/minimal_root_test.sh"
source "$here/scripts/lib/debian_root.sh"

usage() { sed -n '2,4p' "$self" | sed 's/^# \{0,1\}//' >&2; exit 2; }
die() { echo "minimal_root_test.sh: $*" >&2; exit 2; }

arguments=("$@")
without=()
skip_run=0
steps=()
while [ $# -gt 0 ]; do
    case "$1" in
        --without-package) [ $# -ge 2 ] || usage; without+=("$2"); shift 2 ;;
        --skip-run) skip_run=1; shift ;;
        -h | --help) usage ;;
        -*) usage ;;
        *) steps+=("$1"); shift ;;
    esac
done
[ ${#steps[@]} -gt 0 ] || steps=(linux package format)

[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot and mounts)"
for tool in debootstrap git Xvfb xdotool unshare setsid flock; do
    command -v "$tool" >/dev/null || die "needs $tool on this machine"
done

# Everything below runs as PID 1 of a PID namespace, in a mount namespace
# whose mounts do not propagate to the host.
debian_root_namespaced "$self" "${arguments[@]}"

cache="${KORVEL_MINIMAL_ROOT_CACHE:-$HOME/.cache/korvel/minimal-root}"
mirror="${KORVEL_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
tarball="$cache/bookworm-minbase.tar"
mkdir -p "$cache"

run_dir=""
root=""
xvfb_pid=""

cleanup() {
    local status=$?
    set +e
    trap - EXIT INT TERM
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    if [ -n "$root" ] && [ -d "$root/proc/1" ]; then
        debian_root_kill "$root" KILL
        sleep 1
    fi
    [ -n "$run_dir" ] && debian_root_unmount_under "$run_dir"
    debian_root_unmount_under "$cache/base.partial"
    if [ -n "$run_dir" ] && [ "${KORVEL_MINIMAL_ROOT_KEEP:-0}" != 1 ]; then
        rm -rf --one-file-system "$run_dir"
    fi
    [ -n "$run_dir" ] && [ "${KORVEL_MINIMAL_ROOT_KEEP:-0}" = 1 ] && echo "root kept: $root"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The pristine root, made once and kept as a tarball (concurrent runs wait
# for the one that makes it).
make_base_root() {
    exec 8>"$cache/.lock"
    flock 8
    if [ ! -f "$tarball" ]; then
        local partial="$cache/base.partial"
        debian_root_unmount_under "$partial"
        rm -rf --one-file-system "$partial"
        echo "== making a minimal Debian 12 root (debootstrap --variant=minbase bookworm)"
        debootstrap --variant=minbase bookworm "$partial" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
            { tail -n 30 "$cache/debootstrap.log" >&2; die "debootstrap failed (log: $cache/debootstrap.log)"; }
        debian_root_unmount_under "$partial"
        tar --numeric-owner -C "$partial" -cf "$tarball.partial" .
        mv "$tarball.partial" "$tarball"
        rm -rf --one-file-system "$partial"
    fi
    flock -u 8
    exec 8>&-
}

# drop_package PKG FILE: removes PKG's line from every *_PACKAGES list.
drop_package() {
    local file="$2" before after
    before="$(wc -l <"$file")"
    awk -v pkg="$1" '
        /^[A-Z_]+_PACKAGES=\($/ { in_list = 1; print; next }
        in_list && /^\)/ { in_list = 0 }
        in_list && $1 == pkg { next }
        { print }' "$file" >"$file.new"
    mv "$file.new" "$file"
    after="$(wc -l <"$file")"
    [ "$after" -lt "$before" ] || die "$1 is in no package list"
    echo "== dropped $1 from the package lists ($((before - after)) lines)"
}

make_base_root
run_dir="$(mktemp -d "$cache/run.XXXXXX")"
root="$run_dir/root"
mkdir "$root"
tar --numeric-owner -C "$root" -xf "$tarball"

head_commit="$(git -C "$here" rev-parse HEAD)"
[ -z "$(git -C "$here" status --porcelain --untracked-files=no)" ] ||
    echo "== note: uncommitted changes are not tested, only HEAD"
git clone --quiet --no-checkout "$here" "$root/root/korvel"
git -C "$root/root/korvel" checkout --quiet --detach "$head_commit"
echo "== $(git -C "$root/root/korvel" log -1 --format='%h %s' | cut -c1-100)"
for pkg in "${without[@]}"; do
    drop_package "$pkg" "$root/root/korvel/scripts/ensure_packages.sh"
done

cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '%s\n' "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
    "deb ${mirror%/debian}/debian-security bookworm-security main" >"$root/etc/apt/sources.list"
mount -t proc korvel-proc "$root/proc"
mount -t sysfs -o ro korvel-sys "$root/sys"
debian_root_mount_dev "$root"
# xvfb-run in the root picks display numbers from 99 up by the lock files
# of the root's /tmp, but X servers' sockets are shared with the host's:
# the numbers a host's xvfb-run takes first are left to it.
for number in $(seq 99 139); do echo 0 >"$root/tmp/.X$number-lock"; done

# The user's desktop: an X server of this run's own, outside the root (its
# socket is reached from inside through the shared network namespace), with
# a private /tmp for its lock file, so that the host's stays untouched.
mkfifo "$run_dir/displayfd"
unshare --mount --propagation private sh -c 'mount -t tmpfs -o mode=1777 korvel-x-tmp /tmp &&
    exec Xvfb -displayfd 9 -screen 0 800x600x24 -nolisten tcp' 9>"$run_dir/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <"$run_dir/displayfd" || die "Xvfb did not start"
desktop=":$display_number"

# in_root [DISPLAY=D] COMMAND: runs a shell command in the clone as a fresh
# login would, in a process group of its own.
in_root() {
    local display=()
    case "$1" in DISPLAY=*) display=("$1"); shift ;; esac
    setsid chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${display[@]}" \
        /bin/bash -c "cd /root/korvel && $1"
}

# in_root_waited COMMAND: in_root in the background, waited for so that an
# interruption is acted on at once.
in_root_waited() {
    in_root "$@" &
    wait $!
}

# panel_window: the panel's window, once shown on the desktop.
panel_window() {
    DISPLAY="$desktop" xdotool search --onlyvisible --class '^korvel$' 2>/dev/null | head -n 1
}

# run_sh_shows_panel: ./run.sh on the desktop, in the background until the
# panel shows, then ended. Fails when run.sh ends first or nothing shows
# within an hour of building.
run_sh_shows_panel() {
    local started=$SECONDS pid deadline window=""
    echo "==== minimal root: ./run.sh"
    in_root "DISPLAY=$desktop" "exec ./run.sh" >"$run_dir/run_sh.log" 2>&1 &
    pid=$!
    deadline=$((SECONDS + 3600))
    while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
        sleep 2
        window="$(panel_window)"
    done
    sleep 2
    local result=1
    if [ -n "$window" ] && kill -0 "$pid" 2>/dev/null; then
        result=0
        echo "==== minimal root: ./run.sh: the panel shows after $((SECONDS - started)) s:" \
            "$(DISPLAY="$desktop" xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
    else
        tail -n 40 "$run_dir/run_sh.log"
        echo "==== minimal root: ./run.sh: FAILED, no panel after $((SECONDS - started)) s" >&2
    fi
    debian_root_kill "$root" TERM
    wait "$pid" 2>/dev/null
    return "$result"
}

status=0
results=()
record() { # record NAME STATUS
    results+=("$(printf '%-28s %s' "$1" "$([ "$2" -eq 0 ] && echo passed || echo FAILED)")")
    [ "$2" -eq 0 ] || status=1
}

if [ "$skip_run" -eq 0 ]; then
    result=0
    run_sh_shows_panel || result=$?
    record "./run.sh" "$result"
fi

echo "==== minimal root: ./test.sh ${steps[*]}"
result=0
in_root_waited "./test.sh ${steps[*]}" || result=$?
record "./test.sh ${steps[*]}" "$result"

echo "==== minimal root: result"
printf '%s\n' "${results[@]}"
exit "$status"
