# A minimal Debian root made with debootstrap, and the mounts and processes
# of a run inside it. Source it, as root, from a script that runs in mount
# and PID namespaces of its own (debian_root_namespaced), so that the
# mounts are never seen by the host and every process started in the root
# ends with the script:
#
#   debian_root_namespaced SCRIPT ARG...
#                           re-runs SCRIPT in those namespaces, once
#   host_debian_mirror      the Debian mirror this machine's apt uses
#   debian_root_make ROOT SUITE MIRROR LOG
#                           debootstrap --variant=minbase SUITE into ROOT,
#                           unless a finished one is there
#   debian_root_mount_dev ROOT
#                           ROOT/dev: the device files a shell, apt and the
#                           tests use, with pseudo-terminals and shared
#                           memory of the root's own
#   debian_root_kill ROOT SIGNAL
#                           every process whose root directory is ROOT
#   debian_root_unmount_under DIR
#                           every mount at or below DIR, deepest first

debian_root_namespaced() {
    [ "${KORVEL_DEBIAN_ROOT_NAMESPACED:-}" != 1 ] || return 0
    export KORVEL_DEBIAN_ROOT_NAMESPACED=1
    exec unshare --mount --propagation private --pid --fork "$@"
}

# The first archive of Debian itself (a URI ending in /debian) in apt's
# sources, one-line or deb822; deb.debian.org when there is none.
host_debian_mirror() {
    local found
    found="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -E '^[[:space:]]*(deb|URIs:)[[:space:]]' |
        grep -oE 'https?://[^[:space:]]+/debian/?([[:space:]]|$)' | head -n 1 | tr -d '[:space:]')" || true
    found="${found%/}"
    echo "${found:-http://deb.debian.org/debian}"
}

# The root is made beside itself and moved into place when debootstrap
# has finished, so an interrupted run leaves no half-made root behind.
debian_root_make() {
    local root="$1" suite="$2" mirror="$3" log="$4" partial="$1.partial"
    [ -d "$root" ] && return 0
    debian_root_unmount_under "$partial"
    rm -rf --one-file-system "$partial"
    echo "== making a minimal Debian root (debootstrap --variant=minbase $suite $mirror)"
    if ! debootstrap --variant=minbase "$suite" "$partial" "$mirror" >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "debootstrap failed (log: $log)" >&2
        return 1
    fi
    debian_root_unmount_under "$partial"
    mv "$partial" "$root"
}

# Device files bound from the host's one by one over a tmpfs.
debian_root_mount_dev() {
    local dev="$1/dev" node
    mount -t tmpfs -o mode=755,nosuid korvel-dev "$dev"
    for node in null zero full random urandom tty; do
        touch "$dev/$node"
        mount --bind "/dev/$node" "$dev/$node"
    done
    mkdir "$dev/pts" "$dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 korvel-devpts "$dev/pts"
    ln -s pts/ptmx "$dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev korvel-shm "$dev/shm"
    ln -s /proc/self/fd "$dev/fd"
    ln -s /proc/self/fd/0 "$dev/stdin"
    ln -s /proc/self/fd/1 "$dev/stdout"
    ln -s /proc/self/fd/2 "$dev/stderr"
}

# Found through the root's own /proc, mounted in the script's PID namespace.
debian_root_kill() {
    local root="$1" signal="$2" entry
    for entry in "$root"/proc/[0-9]*; do
        [ "$(readlink "$entry/root" 2>/dev/null)" = "$root" ] && kill "-$signal" "${entry##*/}" 2>/dev/null
    done
    return 0
}

# A busy mount is detached lazily.
debian_root_unmount_under() {
    local dir="$1" mount_point
    [ -d "$dir" ] || return 0
    awk -v d="$dir" '$5 == d || index($5, d "/") == 1 {print $5}' /proc/self/mountinfo | sort -r |
        while read -r mount_point; do
            umount "$mount_point" 2>/dev/null || umount -l "$mount_point"
        done
}
