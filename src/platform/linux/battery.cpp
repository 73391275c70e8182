#include "platform/linux/battery.h"

#include "platform/linux/details_parsers.h"
#include "platform/linux/power_supply_files.h"

#include <memory>
#include <utility>

namespace {

// Reads only what the charge is worked out from: the capacity alone unless
// several batteries must be pooled by their contents.
void read_charge(PowerSupplyFiles& files, bool pooled, bool needs_status,
                 procfs::PowerSupply& battery)
{
    battery.capacity = files.integer("capacity");
    if (pooled || !battery.capacity) {
        battery.energy_now = files.integer("energy_now");
        battery.energy_full = files.integer("energy_full");
        if (!battery.energy_now || !battery.energy_full) {
            battery.charge_now = files.integer("charge_now");
            battery.charge_full = files.integer("charge_full");
        }
    }
    if (needs_status)
        battery.status = files.text("status");
}

void read_detail_fields(PowerSupplyFiles& files, procfs::PowerSupply& battery)
{
    battery.status = files.text("status");
    battery.energy_now = files.integer("energy_now");
    battery.energy_full = files.integer("energy_full");
    battery.power_now = files.integer("power_now");
    battery.charge_now = files.integer("charge_now");
    battery.charge_full = files.integer("charge_full");
    battery.current_now = files.integer("current_now");
    battery.voltage_now = files.integer("voltage_now");
}

} // namespace

LinuxBattery::LinuxBattery(const std::string& root)
    : power_supply_path_(path_under(root, "sys/class/power_supply"))
{
}

DIR* LinuxBattery::power_supply_dir(DirHandle& fresh)
{
    // The listing is read again from its start every time: a battery can
    // be plugged into a bay.
    if (kept_power_supply_dir_) {
        ::rewinddir(kept_power_supply_dir_.get());
        return kept_power_supply_dir_.get();
    }
    fresh.reset(::opendir(power_supply_path_.c_str()));
    if (fresh && on_kernel_file_system(::dirfd(fresh.get()))) {
        kept_power_supply_dir_ = std::move(fresh);
        return kept_power_supply_dir_.get();
    }
    return fresh.get();
}

std::vector<procfs::PowerSupply> LinuxBattery::read_power_supplies()
{
    DirHandle fresh;
    DIR* const dir = power_supply_dir(fresh);
    if (!dir)
        return {};
    const int dir_fd = ::dirfd(dir);
    if (dir_fd < 0)
        return {};
    PowerSupplyFiles files(buffer_, dir_fd);
    const std::vector<std::string> names = sorted_entry_names(dir);
    std::vector<procfs::PowerSupply> supplies(names.size());
    std::size_t battery_count = 0;
    bool has_power_source = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        files.select(names[i]);
        supplies[i].type = files.text("type");
        if (supplies[i].type == "Battery")
            supplies[i].scope = files.text("scope");
        battery_count += procfs::is_system_battery(supplies[i]) ? 1 : 0;
        has_power_source = has_power_source || procfs::is_power_source(supplies[i]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        files.select(names[i]);
        if (procfs::is_power_source(supplies[i]))
            supplies[i].online = files.integer("online");
        else if (procfs::is_system_battery(supplies[i]))
            read_charge(files, battery_count > 1, !has_power_source, supplies[i]);
    }
    return supplies;
}

std::optional<BatteryReading> LinuxBattery::read()
{
    return procfs::combine_power_supplies(read_power_supplies());
}

std::vector<procfs::PowerSupply> LinuxBattery::read_batteries()
{
    const DirHandle supply_dir(::opendir(power_supply_path_.c_str()));
    const int dir_fd = supply_dir ? ::dirfd(supply_dir.get()) : -1;
    if (dir_fd < 0)
        return {};
    PowerSupplyFiles files(buffer_, dir_fd);
    std::vector<procfs::PowerSupply> batteries;
    for (const std::string& name : sorted_entry_names(supply_dir.get())) {
        files.select(name);
        procfs::PowerSupply supply;
        supply.type = files.text("type");
        if (supply.type != "Battery")
            continue;
        supply.scope = files.text("scope");
        if (!procfs::is_system_battery(supply))
            continue;
        read_detail_fields(files, supply);
        batteries.push_back(std::move(supply));
    }
    return batteries;
}

std::optional<BatteryDetails> LinuxBattery::read_details()
{
    return details::combine_battery_details(read_batteries());
}

std::unique_ptr<BatteryReader> make_battery_reader()
{
    return std::make_unique<LinuxBattery>("/");
}
