#include "platform/linux/cpu_load.h"

#include "platform/linux/details_parsers.h"

#include <memory>
#include <utility>

namespace {

// The tick needs only the first line of /proc/stat; the rest (one line per
// CPU, interrupt counts) can run to many kilobytes on a large machine.
constexpr std::size_t TICK_STAT_LIMIT = 4096;
// Room for the lines of a few thousand processors.
constexpr std::size_t CORES_STAT_LIMIT = std::size_t{1024} * 1024;
constexpr std::size_t LOADAVG_LIMIT = 256;

} // namespace

LinuxCpuLoad::LinuxCpuLoad(std::string root)
    : root_(std::move(root))
    , stat_file_(path_under(root_, "proc/stat"))
    , cpu_share_(read_cpu_times())
{
}

std::optional<procfs::CpuTimes> LinuxCpuLoad::read_cpu_times()
{
    const auto text = stat_file_.read(buffer_, TICK_STAT_LIMIT);
    return text ? procfs::parse_cpu_times(*text) : std::nullopt;
}

double LinuxCpuLoad::read_percent()
{
    return cpu_share_.next(read_cpu_times());
}

bool LinuxCpuLoad::read_cores(std::vector<CoreTimes>& cores)
{
    const auto text = buffer_.read_path(path_under(root_, "proc/stat"), CORES_STAT_LIMIT);
    if (!text) {
        cores.clear();
        return false;
    }
    return details::parse_core_times(*text, cores);
}

std::optional<LoadAverages> LinuxCpuLoad::read_load_averages()
{
    const auto text = buffer_.read_path(path_under(root_, "proc/loadavg"), LOADAVG_LIMIT);
    return text ? details::parse_loadavg(*text) : std::nullopt;
}

std::unique_ptr<CpuLoadReader> make_cpu_load_reader()
{
    return std::make_unique<LinuxCpuLoad>("/");
}
