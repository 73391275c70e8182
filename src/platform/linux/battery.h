#pragma once

#include "platform/battery.h"
#include "platform/linux/dir_listing.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/procfs_parsers.h"

#include <string>
#include <vector>

// The batteries of /sys/class/power_supply under a root directory.
class LinuxBattery final : public BatteryReader {
public:
    explicit LinuxBattery(const std::string& root = "/");

    std::optional<BatteryReading> read() override;
    std::optional<BatteryDetails> read_details() override;

private:
    // The listing of /sys/class/power_supply from its start; `fresh` holds
    // it when it is not one to keep open.
    DIR* power_supply_dir(DirHandle& fresh);
    std::vector<procfs::PowerSupply> read_power_supplies();
    std::vector<procfs::PowerSupply> read_batteries();

    ReadBuffer buffer_;
    std::string power_supply_path_;
    DirHandle kept_power_supply_dir_;
};
