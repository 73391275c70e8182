#!/usr/bin/env bash
# scripts/debian13_tests.sh [COMMAND]: the linux step of ./test.sh on Debian 13
# (trixie: Qt 6.8, GCC 14), in a minimal root made with
# `debootstrap --variant=minbase trixie` from the mirror this machine's apt
# uses. The root is kept with the packages the step installed in it, and
# made again only when it is missing; the checkout is bound into it at
# /korvel and built there in build/debian13 (the `debian13` presets,
# Debian 12's `dev` in every other way), through a compiler cache of the
# root's own; then the step's CTest suite runs, in the same order and with
# the same parallelism as on Debian 12, under xvfb-run. COMMAND, a shell
# command, runs in the checkout in the root instead of `./test.sh linux`,
# with its output, such as
#   scripts/debian13_tests.sh 'ctest --test-dir build/debian13 -V -R e2e_kde'
#
#   KORVEL_DEBIAN13_CACHE   the root and its compiler cache
#                           (default ~/.cache/korvel/debian13)
#   KORVEL_DEBIAN_MIRROR    the mirror (default: the one apt uses here)
#
# Needs root (debootstrap, chroot and mounts), or sudo. It runs in mount and PID
# namespaces of its own: its mounts (the root itself, proc, sys, dev, a
# fresh /run, the checkout and the cache) are never seen by the host and
# go at the end, also when interrupted, and every process started in the
# root ends with it; the root's /tmp is emptied at the start. The root shares the host's network, for apt and for the tests'
# network namespaces. One run at a time uses the root; a second waits.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/lib/debian_root.sh"

die() { echo "debian13_tests.sh: $*" >&2; exit 2; }
# Through sudo when not root, as the packages are installed, with the
# cache still in the user's home.
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "needs root or sudo (debootstrap, chroot and mounts)"
    exec sudo env KORVEL_DEBIAN13_CACHE="${KORVEL_DEBIAN13_CACHE:-$HOME/.cache/korvel/debian13}" \
        ${KORVEL_DEBIAN_MIRROR:+KORVEL_DEBIAN_MIRROR="$KORVEL_DEBIAN_MIRROR"} \
        "$here/scripts/debian13_tests.sh" "$@"
fi
debian_root_namespaced "$here/scripts/debian13_tests.sh" "$@"

cache="${KORVEL_DEBIAN13_CACHE:-$HOME/.cache/korvel/debian13}"
mirror="${KORVEL_DEBIAN_MIRROR:-$(host_debian_mirror)}"
root="$cache/root"
mkdir -p "$cache/ccache"
exec 8>"$cache/.lock"
flock 8

cleanup() {
    local status=$?
    set +e
    trap - EXIT INT TERM
    if [ -d "$root/proc/1" ]; then
        debian_root_kill "$root" KILL
        sleep 1
    fi
    debian_root_unmount_under "$root"
    debian_root_unmount_under "$root.partial"
    # The packages are installed; their downloads would only fill the cache.
    find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -delete 2>/dev/null
    # The build in the user's checkout stays the user's.
    [ -z "${SUDO_UID:-}" ] || chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$here/build/debian13" 2>/dev/null
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
debian_root_make "$root" trixie "$mirror" "$cache/debootstrap.log"
[ "$SECONDS" -eq "$started" ] || echo "== root made in $((SECONDS - started)) s"

cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '%s\n' "deb $mirror trixie main" "deb $mirror trixie-updates main" \
    "deb ${mirror%/debian}/debian-security trixie-security main" >"$root/etc/apt/sources.list"
# Packages install their files only; no service of theirs starts in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# An install cut off in an earlier run is finished first, so that apt takes
# up the rest.
chroot "$root" dpkg --configure -a

# The root a mount of its own, so that its / is a mount point, as tools
# that change the propagation of / (unshare, ip netns exec) need.
mount --bind "$root" "$root"
mount -t proc korvel-proc "$root/proc"
mount -t sysfs -o ro korvel-sys "$root/sys"
debian_root_mount_dev "$root"
# /tmp stays on the disk, as on a machine (a test writes past the page
# cache there and reads the disk's counters), emptied for each run; the
# disk's device file is there for the tests to find it by.
find "$root/tmp" -mindepth 1 -delete
device="$(findmnt -no SOURCE --target "$root/tmp")"
device="${device%%\[*}"
if [ -b "$device" ]; then
    mkdir -p "$(dirname "$root$device")"
    touch "$root$device"
    mount --bind "$device" "$root$device"
fi
mount -t tmpfs -o mode=755,nosuid,nodev korvel-run "$root/run"
mkdir -p "$root/korvel" "$root/root/.cache/korvel/ccache"
mount --bind "$here" "$root/korvel"
mount --bind "$cache/ccache" "$root/root/.cache/korvel/ccache"
# xvfb-run in the root picks display numbers from 99 up by the lock files
# of the root's /tmp, but X servers' sockets are shared with the host's
# (abstract ones go with the network namespace): the numbers a host's
# xvfb-run takes first are left to it.
for number in $(seq 99 139); do echo 0 >"$root/tmp/.X$number-lock"; done

command="${1:-./test.sh linux}"
echo "== Debian $(cat "$root/etc/debian_version") root: $command (build/debian13)"
setsid chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin KORVEL_LINUX_PRESET=debian13 \
    /bin/bash -c "cd /korvel && $command" &
wait $!
