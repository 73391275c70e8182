#include "platform/windows/details_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// What users see for a volume without a label, as Explorer shows it.
constexpr const char* UNNAMED_VOLUME = "Local Disk";
// BATTERY_UNKNOWN_RATE
constexpr DWORD UNKNOWN_RATE = 0x80000000UL;
constexpr double MILLI = 1000.0;
// Enough for processors that come while the room is grown.
constexpr int QUERY_ATTEMPTS = 3;

std::uint64_t ticks_of(const LARGE_INTEGER& time)
{
    return time.QuadPart > 0 ? static_cast<std::uint64_t>(time.QuadPart) : 0;
}

std::uint64_t bytes_of(SIZE_T pages, SIZE_T page_size)
{
    return static_cast<std::uint64_t>(pages) * page_size;
}

BatteryState state_of(const SYSTEM_BATTERY_STATE& battery)
{
    if (battery.Charging)
        return BatteryState::CHARGING;
    if (battery.Discharging)
        return BatteryState::DISCHARGING;
    if (battery.AcOnLine)
        return battery.RemainingCapacity >= battery.MaxCapacity ? BatteryState::FULL
                                                                : BatteryState::NOT_CHARGING;
    return BatteryState::UNKNOWN;
}

// The flow's size in watts from the system's signed milliwatts (negative
// while discharging).
double watts_of(DWORD rate)
{
    if (rate == UNKNOWN_RATE)
        return 0.0;
    const auto milliwatts = static_cast<std::int32_t>(rate);
    return std::fabs(static_cast<double>(milliwatts)) / MILLI;
}

} // namespace

WindowsSystemDetails::WindowsSystemDetails(std::unique_ptr<DetailsCalls> calls,
                                           std::unique_ptr<PdhCalls> pdh_calls,
                                           std::unique_ptr<GpuCalls> gpu_calls)
    : calls_(std::move(calls))
    , thermal_zones_(std::move(pdh_calls))
    , gpu_engines_(std::move(gpu_calls))
{
}

bool WindowsSystemDetails::core_times(std::vector<CoreTimes>& cores)
{
    const std::size_t count = query_processors();
    cores.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const nt::ProcessorPerformance& processor = processors_[i];
        // The kernel time includes the idle time.
        cores[i].total = ticks_of(processor.kernel_time) + ticks_of(processor.user_time);
        cores[i].idle = ticks_of(processor.idle_time);
    }
    return count > 0;
}

// The processors' entries into `processors_`, which is sized by the
// processor count at first and grows when the system asks for more room;
// how many were written, 0 when the call fails.
std::size_t WindowsSystemDetails::query_processors()
{
    constexpr std::size_t ENTRY = sizeof(nt::ProcessorPerformance);
    if (processors_.empty())
        processors_.resize(std::max<DWORD>(1, calls_->active_processor_count()));
    for (int attempt = 0; attempt < QUERY_ATTEMPTS; ++attempt) {
        const std::size_t room = processors_.size() * ENTRY;
        if (room > ULONG_MAX)
            return 0;
        ULONG returned = 0;
        const nt::Status status = calls_->query_processor_performance(
            processors_.data(), static_cast<ULONG>(room), returned);
        if (nt::succeeded(status))
            return std::min<std::size_t>(returned / ENTRY, processors_.size());
        if (status != nt::INFO_LENGTH_MISMATCH)
            return 0;
        // What the system asks for, or twice the room where it says nothing.
        const std::size_t asked = (static_cast<std::size_t>(returned) + ENTRY - 1) / ENTRY;
        processors_.resize(std::max(asked, 2 * processors_.size()));
    }
    return 0;
}

std::optional<LoadAverages> WindowsSystemDetails::load_averages()
{
    return std::nullopt;
}

std::optional<MemoryDetails> WindowsSystemDetails::memory()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!calls_->global_memory_status(status) || status.ullTotalPhys == 0)
        return std::nullopt;
    MemoryDetails details;
    details.used = win_stats::used_bytes(status.ullTotalPhys, status.ullAvailPhys);
    details.total = status.ullTotalPhys;
    details.backing_name = "Commit";
    // Without the commit charge, RAM is still worth showing: no backing.
    PERFORMANCE_INFORMATION performance{};
    performance.cb = sizeof(performance);
    if (calls_->performance_info(performance)) {
        details.backing_used = bytes_of(performance.CommitTotal, performance.PageSize);
        details.backing_total = bytes_of(performance.CommitLimit, performance.PageSize);
    }
    return details;
}

std::optional<VolumeDetails> WindowsSystemDetails::system_volume()
{
    const std::string root = system_drive_root();
    // The space first: its call keeps Windows from asking for a disk, and
    // the label is asked only of a volume that answered.
    const std::optional<DiskSpace> space = calls_->disk_space(root);
    if (!space || space->total == 0)
        return std::nullopt;
    VolumeDetails volume;
    volume.name = calls_->volume_label(root).value_or(std::string());
    if (volume.name.empty())
        volume.name = UNNAMED_VOLUME;
    volume.mount = root;
    volume.used = win_stats::used_bytes(space->total, space->total_free);
    volume.free = space->available_to_caller;
    volume.total = space->total;
    return volume;
}

std::optional<BatteryDetails> WindowsSystemDetails::battery()
{
    SYSTEM_BATTERY_STATE state{};
    if (!nt::succeeded(calls_->battery_state(state)) || !state.BatteryPresent)
        return std::nullopt;
    BatteryDetails details;
    details.state = state_of(state);
    details.remaining = state.RemainingCapacity / MILLI;
    details.full = state.MaxCapacity / MILLI;
    details.rate = watts_of(state.Rate);
    return details;
}

void WindowsSystemDetails::temperature_candidates(Candidates& candidates)
{
    thermal_zones_.read_candidates(candidates);
}

void WindowsSystemDetails::gpu_candidates(Candidates& candidates)
{
    gpu_engines_.read_candidates(candidates);
}

std::unique_ptr<SystemDetails> make_system_details()
{
    return std::make_unique<WindowsSystemDetails>(make_system_details_calls(),
                                                  make_system_pdh_calls(), make_system_gpu_calls());
}
