#include "platform/linux/power_supply_files.h"

#include "platform/linux/procfs_parsers.h"

namespace {

constexpr std::size_t SYSFS_VALUE_LIMIT = 256;

} // namespace

std::string PowerSupplyFiles::text(const char* field)
{
    const auto value = read(field);
    return value ? std::string(procfs::trim_value(*value)) : std::string();
}

std::optional<std::int64_t> PowerSupplyFiles::integer(const char* field)
{
    const auto value = read(field);
    return value ? procfs::parse_sysfs_integer(*value) : std::nullopt;
}

std::optional<std::string_view> PowerSupplyFiles::read(const char* field)
{
    // The path's room is kept from reading to reading.
    path_.assign(entry_).append(1, '/').append(field);
    return buffer_.read_at(class_dir_fd_, path_.c_str(), SYSFS_VALUE_LIMIT);
}
