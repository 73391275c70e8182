#pragma once

// The processors' load on Windows: the whole machine's times for the
// figure, each processor's through ntdll for its card.

#include "platform/cpu_load.h"
#include "platform/cpu_share.h"
#include "platform/windows/ntdll.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace win_stats {

// Cumulative processor times from GetSystemTimes, in 100 ns units, summed
// over all processors. The kernel time includes the idle time.
struct SystemTimes {
    std::uint64_t idle = 0;
    std::uint64_t kernel = 0;
    std::uint64_t user = 0;
};

// The time between two readings and its idle part; a counter that went
// backwards counts as no time.
CpuTimeStep step_between(const SystemTimes& before, const SystemTimes& after);

} // namespace win_stats

// The system calls behind each processor's times, each named after its
// function, so that tests can answer them.
class ProcessorCalls {
public:
    virtual ~ProcessorCalls() = default;
    // NtQuerySystemInformation(SystemProcessorPerformanceInformation) into
    // `size` bytes at `entries`; `returned` is the bytes written or, when
    // the room is short, needed.
    virtual nt::Status query_processor_performance(nt::ProcessorPerformance* entries, ULONG size,
                                                   ULONG& returned) = 0;
    // GetActiveProcessorCount(ALL_PROCESSOR_GROUPS): 0 when it fails.
    virtual DWORD active_processor_count() = 0;
};

// The system's own: ntdll.dll is loaded from the system directory on first
// use.
std::unique_ptr<ProcessorCalls> make_system_processor_calls();

class WindowsCpuLoad final : public CpuLoadReader {
public:
    explicit WindowsCpuLoad(std::unique_ptr<ProcessorCalls> calls);

    double read_percent() override;
    // Times in 100 ns.
    bool read_cores(std::vector<CoreTimes>& cores) override;
    std::optional<LoadAverages> read_load_averages() override;

private:
    std::size_t query_processors();

    std::unique_ptr<ProcessorCalls> calls_;
    CpuBusyShare<win_stats::SystemTimes> cpu_share_;
    // The processors' entries, kept from call to call.
    std::vector<nt::ProcessorPerformance> processors_;
};
