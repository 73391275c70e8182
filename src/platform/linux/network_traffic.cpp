#include "platform/linux/network_traffic.h"

#include "platform/linux/procfs_parsers.h"

#include <memory>

namespace {

constexpr std::size_t NET_DEV_LIMIT = std::size_t{4} * 1024 * 1024;

} // namespace

LinuxNetwork::LinuxNetwork(const std::string& root)
    : net_dev_file_(path_under(root, "proc/net/dev"))
    , interface_devices_(path_under(root, "sys/class/net"))
{
}

bool LinuxNetwork::read_counters(NetCounters& counters)
{
    const auto text = net_dev_file_.read(buffer_, NET_DEV_LIMIT);
    if (!text || !procfs::parse_net_dev(*text, counters))
        return false;
    procfs::keep_device_interfaces(counters, interface_devices_.of(counters.interfaces));
    return true;
}

std::unique_ptr<NetworkReader> make_network_reader()
{
    return std::make_unique<LinuxNetwork>("/");
}
