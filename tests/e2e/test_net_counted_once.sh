#!/usr/bin/env bash
# The network figure counts each byte once, on the interfaces with a device
# behind them. Two network namespaces of the test's own, each joined by a
# veth pair to a bridge in the panel's namespace, exchange some megabytes
# of pings, addressed only to each other; the panel's NET figure, read over
# AT-SPI, stays within what the device interfaces' own counters moved,
# where the veths and the bridge carried it several times over. The panel
# runs in this namespace, whose /sys it reads.
#
# Skipped (77) where the test cannot make namespaces (no CAP_NET_ADMIN), or
# no interface here has a device to count.
source "$(dirname "$0")/lib.sh"

skip() { echo "SKIP: $*"; exit 77; }

# The interfaces of this namespace with a device behind them.
device_interfaces() {
    local path
    for path in /sys/class/net/*; do
        [ -e "$path/device" ] && basename "$path"
    done
    return 0
}

# The bytes received and sent so far by the interfaces named, added up.
bytes_moved() {
    local name total=0
    for name in "$@"; do
        total=$((total + $(cat "/sys/class/net/$name/statistics/rx_bytes") +
            $(cat "/sys/class/net/$name/statistics/tx_bytes")))
    done
    echo "$total"
}

# A /24 that no address or route of this namespace uses, so that the pings
# stay between the two namespaces.
free_subnet() {
    local net
    for net in 198.18.7 198.19.7 198.51.100 203.0.113 10.213.47; do
        [ -z "$(ip -4 -o addr show to "$net.0/24")" ] || continue
        ip -4 route show to match "$net.0/24" |
            awk '$1 != "default" {found = 1} END {exit !found}' && continue
        echo "$net"
        return 0
    done
    return 1
}

command -v ip >/dev/null || skip "no ip command (iproute2)"
command -v ping >/dev/null || skip "no ping command (iputils-ping)"
mapfile -t devices < <(device_interfaces)
[ ${#devices[@]} -gt 0 ] || skip "no interface of this namespace has a device link in /sys/class/net"
subnet=$(free_subnet) || skip "no free private subnet for the namespaces"

tag="kvn$$"
netns=("${tag}a" "${tag}b")
bridge="${tag}br"
net_cleanup() {
    local space
    for space in "${netns[@]}"; do ip netns delete "$space" 2>/dev/null || true; done
    ip link delete "$bridge" 2>/dev/null || true
}
trap 'net_cleanup; e2e_cleanup' EXIT
ip netns add "${netns[0]}" 2>/dev/null ||
    skip "cannot make a network namespace (needs CAP_NET_ADMIN)"

e2e_start_x 800x600
e2e_start_accessibility
dir="$E2E_DIR/net"; mkdir -p "$dir"
printf '{"show_net": true, "show_bat": false}' >"$dir/$SETTINGS_FILE"
check "panel window appears" e2e_start_korvel "$dir"

# The namespaces come while the panel runs, so its list of interfaces
# changes under it.
join_namespace() { # join_namespace NAMESPACE SIDE HOST_NUMBER
    ip link add "${tag}h$2" type veth peer name "${tag}p$2" netns "$1" &&
        ip link set "${tag}h$2" master "$bridge" && ip link set "${tag}h$2" up &&
        ip -n "$1" addr add "$subnet.$3/24" dev "${tag}p$2" &&
        ip -n "$1" link set "${tag}p$2" up
}
made_network() {
    ip netns add "${netns[1]}" && ip link add "$bridge" type bridge &&
        join_namespace "${netns[0]}" a 1 && join_namespace "${netns[1]}" b 2 &&
        ip link set "$bridge" up
}
check "two namespaces joined by veths on a bridge" made_network
reaches_the_other() { ip netns exec "${netns[0]}" ping -q -c 1 -w 5 "$subnet.2" >/dev/null; }
check "one namespace reaches the other" reaches_the_other
sleep 1.5

veths=("${tag}ha" "${tag}hb")
devices_before=$(bytes_moved "${devices[@]}")
veths_before=$(bytes_moved "${veths[@]}")
# About 12 MB each way over seven seconds: 200 pings of 60 000 bytes,
# answered, bounded in count and in time.
ip netns exec "${netns[0]}" ping -q -c 200 -s 60000 -i 0.035 -w 12 "$subnet.2" >/dev/null &
ping_pid=$!
E2E_PIDS+=("$ping_pid")
# The ticks read from here on measure spans inside the counted window.
sleep 2.2
readings=$(timeout 60 /usr/bin/python3 "$(dirname "$0")/read_net_figure.py" 4) || true
wait "$ping_pid" || true
devices_moved=$(($(bytes_moved "${devices[@]}") - devices_before))
veths_moved=$(($(bytes_moved "${veths[@]}") - veths_before))

echo "device interfaces (${devices[*]}) moved $devices_moved bytes, the veths $veths_moved"
echo "$readings" | sed 's/^/  NET: /'
rates=$(echo "$readings" | awk '$1 != "-" {print $1 + $2}')
most=$(echo "$rates" | sort -n | tail -n 1)
check "the veths carried megabytes (the traffic was there to count)" \
    test "$veths_moved" -ge $((16 * 1024 * 1024))
check "the panel showed rates while it ran ($(echo "$rates" | grep -c .) readings)" \
    test "$(echo "$rates" | grep -c .)" -ge 3
# A tick covers about a second of the window; slack for its length and for
# the rounding of the shown figure.
bound=$((devices_moved * 5 / 4 + 64 * 1024))
check "NET stays within the device interfaces' own bytes (at most ${most:-?} B/s, bound $bound)" \
    test "${most:-999999999999}" -le "$bound"
check "still running" kill -0 "$KORVEL_PID"
e2e_finish
