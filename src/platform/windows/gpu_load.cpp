#include "platform/windows/gpu_load.h"

#include "platform/busiest_gpu.h"
#include "platform/user_text.h"
#include "platform/counter_growth.h"
#include "platform/sourced_figure.h"
#include "platform/windows/text_conversion.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* READ_FAILED = QT_TRANSLATE_NOOP("Reason", "GPU read failed");
constexpr const char* MEASURING = QT_TRANSLATE_NOOP("Reason", "measuring");

// The highest share of `elapsed` that one engine ran, in percent.
double busiest_engine_load(const std::vector<std::uint64_t>& before,
                           const std::vector<std::uint64_t>& after, std::uint64_t elapsed)
{
    double busiest = 0.0;
    for (std::size_t engine = 0; engine < after.size() && engine < before.size(); ++engine) {
        const std::uint64_t ran = counter_growth(before[engine], after[engine]);
        busiest =
            std::max(busiest, 100.0 * static_cast<double>(ran) / static_cast<double>(elapsed));
    }
    return std::min(100.0, busiest);
}

} // namespace

WindowsGpuLoad::WindowsGpuLoad(std::unique_ptr<GpuCalls> calls)
    : calls_(std::move(calls))
{
    show_missing(figure_, NO_GPU);
}

const SourcedFigure& WindowsGpuLoad::read()
{
    const Outcome outcome = sample();
    if (outcome != Outcome::sampled) {
        show_missing(figure_, outcome == Outcome::failed ? READ_FAILED : NO_GPU);
        return figure_;
    }
    BusiestGpu busiest(figure_);
    offer_loads(busiest);
    if (busiest.any())
        figure_.missing.clear();
    else
        show_missing(figure_, MEASURING);
    return figure_;
}

void WindowsGpuLoad::read_candidates(Candidates& gpus)
{
    // A reading that fails or finds no GPU leaves no adapters.
    (void)sample();
    GpuCandidates loads(gpus);
    offer_loads(loads);
}

void WindowsGpuLoad::offer_loads(GpuLoads& loads) const
{
    for (const Adapter& adapter : adapters_) {
        if (adapter.load)
            loads.offer(*adapter.load, adapter.name);
        else
            loads.unread(adapter.name);
    }
}

// Lists the adapters when it is time to, and reads every engine: each
// adapter's load since the previous reading, and the running times kept
// for the next one.
WindowsGpuLoad::Outcome WindowsGpuLoad::sample()
{
    if (!pacing_.found_or_searched(!adapters_.empty(), [this] { return list_adapters(); }))
        return Outcome::no_gpu;
    const std::optional<std::uint64_t> now = calls_->now();
    if (!now || !sample_engines()) {
        forget_adapters();
        return Outcome::failed;
    }
    std::optional<std::uint64_t> elapsed;
    if (previous_time_ && *now > *previous_time_)
        elapsed = *now - *previous_time_;
    for (Adapter& adapter : adapters_) {
        adapter.load.reset();
        if (elapsed)
            adapter.load = busiest_engine_load(adapter.previous, adapter.current, *elapsed);
        std::swap(adapter.previous, adapter.current);
    }
    previous_time_ = now;
    return Outcome::sampled;
}

// The adapters that have engines. Listing opens a handle to each adapter,
// which is closed again at once: the statistics need only its LUID.
bool WindowsGpuLoad::list_adapters()
{
    d3dkmt::EnumAdapters2 request{0, nullptr};
    if (!d3dkmt::succeeded(calls_->enum_adapters2(request)) || request.adapter_count == 0)
        return false;
    std::vector<d3dkmt::AdapterInfo> listed(request.adapter_count);
    request.adapters = listed.data();
    // A failed listing (an adapter came between the two calls) opens none.
    if (!d3dkmt::succeeded(calls_->enum_adapters2(request)))
        return false;
    listed.resize(std::min<std::size_t>(request.adapter_count, listed.size()));
    for (std::size_t i = 0; i < listed.size(); ++i)
        adopt(listed[i], i);
    for (const d3dkmt::AdapterInfo& info : listed) {
        // A handle that does not close is the system's to clean up.
        const d3dkmt::CloseAdapter close{info.adapter};
        (void)calls_->close_adapter(close);
    }
    return !adapters_.empty();
}

void WindowsGpuLoad::adopt(const d3dkmt::AdapterInfo& info, std::size_t index)
{
    const std::optional<ULONG> engines = engine_count(info.luid);
    if (!engines || *engines == 0)
        return;
    Adapter adapter;
    adapter.luid = info.luid;
    adapter.name = name_of(info.adapter, index);
    adapter.previous.assign(*engines, 0);
    adapter.current.assign(*engines, 0);
    adapters_.push_back(std::move(adapter));
}

// The adapter's name as its driver gives it, or its place in the list.
std::string WindowsGpuLoad::name_of(d3dkmt::Handle adapter, std::size_t index)
{
    d3dkmt::AdapterRegistryInfo registry{};
    const d3dkmt::QueryAdapterInfo request{adapter, d3dkmt::ADAPTER_REGISTRY_INFO, &registry,
                                           sizeof(registry)};
    if (d3dkmt::succeeded(calls_->query_adapter_info(request))) {
        registry.adapter_string[MAX_PATH - 1] = L'\0';
        std::string name = win_text::utf8_of(registry.adapter_string);
        if (!name.empty())
            return name;
    }
    return "GPU " + std::to_string(index + 1);
}

std::optional<ULONG> WindowsGpuLoad::engine_count(const LUID& adapter)
{
    d3dkmt::QueryStatistics query{};
    query.type = d3dkmt::STATISTICS_ADAPTER;
    query.adapter_luid = adapter;
    if (!d3dkmt::succeeded(calls_->query_statistics(query)))
        return std::nullopt;
    return query.result.adapter.node_count;
}

std::optional<std::uint64_t> WindowsGpuLoad::running_time(const LUID& adapter, ULONG engine)
{
    d3dkmt::QueryStatistics query{};
    query.type = d3dkmt::STATISTICS_NODE;
    query.adapter_luid = adapter;
    query.query.node_id = engine;
    if (!d3dkmt::succeeded(calls_->query_statistics(query)))
        return std::nullopt;
    return static_cast<std::uint64_t>(query.result.node.running_time.QuadPart);
}

// Every engine's running time into `current`; false when one read fails.
bool WindowsGpuLoad::sample_engines()
{
    for (Adapter& adapter : adapters_) {
        for (std::size_t engine = 0; engine < adapter.current.size(); ++engine) {
            const std::optional<std::uint64_t> time =
                running_time(adapter.luid, static_cast<ULONG>(engine));
            if (!time)
                return false;
            adapter.current[engine] = *time;
        }
    }
    return true;
}

void WindowsGpuLoad::forget_adapters()
{
    adapters_.clear();
    previous_time_.reset();
    pacing_.search_at_once();
}

std::unique_ptr<GpuLoadReader> make_gpu_load_reader()
{
    return std::make_unique<WindowsGpuLoad>(make_system_gpu_calls());
}
