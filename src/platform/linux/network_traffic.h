#pragma once

#include "platform/linux/file_reading.h"
#include "platform/linux/device_links.h"
#include "platform/network_traffic.h"

#include <string>

// The counters of /proc/net/dev under a root directory, of the interfaces
// that /sys/class/net there shows to be devices.
class LinuxNetwork final : public NetworkReader {
public:
    explicit LinuxNetwork(const std::string& root = "/");

    bool read_counters(NetCounters& counters) override;

private:
    ReadBuffer buffer_;
    TickFile net_dev_file_;
    DeviceLinks interface_devices_;
};
