#include "platform/windows/cpu_load.h"

#include "platform/counter_growth.h"
#include "platform/windows/system_library.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace win_stats {

CpuTimeStep step_between(const SystemTimes& before, const SystemTimes& after)
{
    // The kernel time includes the idle time.
    return CpuTimeStep{counter_growth(before.kernel, after.kernel) +
                           counter_growth(before.user, after.user),
                       counter_growth(before.idle, after.idle)};
}

} // namespace win_stats

namespace {

using win_stats::SystemTimes;

// Enough for processors that come while the room is grown.
constexpr int QUERY_ATTEMPTS = 3;

std::uint64_t ticks_of(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::uint64_t ticks_of(const LARGE_INTEGER& time)
{
    return time.QuadPart > 0 ? static_cast<std::uint64_t>(time.QuadPart) : 0;
}

std::optional<SystemTimes> read_system_times()
{
    FILETIME idle{}, kernel{}, user{};
    if (!GetSystemTimes(&idle, &kernel, &user))
        return std::nullopt;
    return SystemTimes{ticks_of(idle), ticks_of(kernel), ticks_of(user)};
}

class SystemProcessorCalls final : public ProcessorCalls {
public:
    nt::Status query_processor_performance(nt::ProcessorPerformance* entries, ULONG size,
                                           ULONG& returned) override
    {
        const auto call = ntdll.resolve(query_system_information_, "NtQuerySystemInformation");
        return call != nullptr
            ? call(nt::PROCESSOR_PERFORMANCE_INFORMATION, entries, size, &returned)
            : nt::PROCEDURE_NOT_FOUND;
    }

    DWORD active_processor_count() override
    {
        return GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    }

private:
    SystemLibrary ntdll{L"ntdll.dll"};
    nt::QuerySystemInformationFunction* query_system_information_ = nullptr;
};

} // namespace

std::unique_ptr<ProcessorCalls> make_system_processor_calls()
{
    return std::make_unique<SystemProcessorCalls>();
}

WindowsCpuLoad::WindowsCpuLoad(std::unique_ptr<ProcessorCalls> calls)
    : calls_(std::move(calls))
    , cpu_share_(read_system_times())
{
}

double WindowsCpuLoad::read_percent()
{
    return cpu_share_.next(read_system_times());
}

bool WindowsCpuLoad::read_cores(std::vector<CoreTimes>& cores)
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
std::size_t WindowsCpuLoad::query_processors()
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

std::optional<LoadAverages> WindowsCpuLoad::read_load_averages()
{
    return std::nullopt;
}

std::unique_ptr<CpuLoadReader> make_cpu_load_reader()
{
    return std::make_unique<WindowsCpuLoad>(make_system_processor_calls());
}
