#pragma once

#include "platform/network_traffic.h"

#include <string>
#include <utility>
#include <vector>

// Which network interfaces have a device behind them: a `device` entry in
// their directory under /sys/class/net. Looked up again only when the list
// of interface names changes; an interface keeps its answer while it stays.
class InterfaceDevices {
public:
    explicit InterfaceDevices(std::string class_net_path)
        : class_net_path_(std::move(class_net_path))
    {
    }

    // One answer for each interface of `counters`, in its order.
    const std::vector<bool>& of(const NetCounters& counters);

private:
    bool same_names(const NetCounters& counters) const;
    bool look_up(const std::string& name) const;

    std::string class_net_path_;
    std::vector<std::string> names_;
    std::vector<bool> has_device_;
};
