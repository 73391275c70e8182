#pragma once

// The GPU load on Windows as Task Manager shows it: each engine's running
// time from the kernel's graphics statistics, which count a sleeping GPU as
// idle without waking it. (The performance counters' "GPU Engine" wildcard
// gives the same figure at several percent of a CPU.)

#include "platform/gpu_load.h"
#include "platform/search_pacing.h"
#include "platform/windows/d3dkmt.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GpuLoads;

// The kernel graphics calls that the reader makes, each named after its
// D3DKMT function, and its clock; tests answer them.
class GpuCalls {
public:
    virtual ~GpuCalls() = default;
    virtual d3dkmt::Status enum_adapters2(d3dkmt::EnumAdapters2& request) = 0;
    virtual d3dkmt::Status query_adapter_info(const d3dkmt::QueryAdapterInfo& request) = 0;
    virtual d3dkmt::Status close_adapter(const d3dkmt::CloseAdapter& request) = 0;
    virtual d3dkmt::Status query_statistics(d3dkmt::QueryStatistics& request) = 0;
    // A steady clock in 100 ns, the unit of the running times.
    virtual std::optional<std::uint64_t> now() = 0;
};

// gdi32.dll's functions, loaded from the system directory on first use, and
// the performance counter as the clock.
std::unique_ptr<GpuCalls> make_system_gpu_calls();

// The busiest engine of the busiest adapter over the time since the previous
// reading, in percent, with the adapter's name as its source.
class WindowsGpuLoad final : public GpuLoadReader {
public:
    explicit WindowsGpuLoad(std::unique_ptr<GpuCalls> calls);

    // The first reading lists the adapters, which are kept until a read
    // fails; the reading after a listing has no earlier running time and so
    // no value yet.
    const SourcedFigure& read() override;
    // No adapters when the read fails.
    void read_candidates(Candidates& gpus) override;

private:
    enum class Outcome { sampled, no_gpu, failed };

    struct Adapter {
        LUID luid{};
        std::string name;
        // Each engine's running time, in 100 ns, at the previous reading and
        // at this one.
        std::vector<std::uint64_t> previous;
        std::vector<std::uint64_t> current;
        // The busiest engine's load over the time between them.
        std::optional<double> load;
    };

    bool list_adapters();
    void adopt(const d3dkmt::AdapterInfo& info, std::size_t index);
    std::string name_of(d3dkmt::Handle adapter, std::size_t index);
    std::optional<ULONG> engine_count(const LUID& adapter);
    std::optional<std::uint64_t> running_time(const LUID& adapter, ULONG engine);
    Outcome sample();
    bool sample_engines();
    void offer_loads(GpuLoads& loads) const;
    void forget_adapters();

    std::unique_ptr<GpuCalls> calls_;
    std::vector<Adapter> adapters_;
    // When the previous running times were read; none right after a listing.
    std::optional<std::uint64_t> previous_time_;
    SearchPacing pacing_;
    SourcedFigure figure_;
};
