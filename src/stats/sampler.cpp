#include "stats/sampler.h"

#include "platform/wall_clock.h"
#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/module_table.h"

#include <cmath>

namespace {

constexpr double NET_FULL_SCALE = 20971520.0; // 20 MiB/s of both directions together

std::size_t index_of(const ModuleDescriptor& module)
{
    return static_cast<std::size_t>(&module - module_table().data());
}

} // namespace

NetRate::NetRate(SystemStats& stats, WallClock& clock)
    : stats(stats)
    , clock(clock)
    , last_net_io(stats.net_counters())
    , last_time(clock.now())
{
}

ModuleFigures NetRate::next_figures()
{
    const double now = clock.now();
    const std::optional<NetCounters> net = stats.net_counters();
    // A failed read keeps the last good counters and their time, so the next
    // good read measures from them instead of showing a jump from zero.
    if (!net)
        return ModuleFigures{};
    const double dt = now - last_time;
    ModuleFigures figures;
    if (last_net_io && dt > 0) {
        // Signed differences: a counter that went down gives a negative rate,
        // never a huge positive one.
        const auto received =
            static_cast<double>(static_cast<std::int64_t>(net->received - last_net_io->received));
        const auto sent =
            static_cast<double>(static_cast<std::int64_t>(net->sent - last_net_io->sent));
        const double rx = received / dt;
        const double tx = sent / dt;
        figures.text = QStringLiteral("\u2193") + format_bytes(rx) + QStringLiteral(" \u2191") +
            format_bytes(tx);
        const double load = (rx + tx) / NET_FULL_SCALE * 100;
        if (load >= 100)
            figures.bar = 100;
        else if (load > -1)
            figures.bar = static_cast<int>(std::trunc(load));
    }
    last_net_io = net;
    last_time = now;
    return figures;
}

StatsSample::StatsSample()
    : figures(module_table().size())
{
}

void StatsSample::put(const ModuleDescriptor& module, ModuleFigures module_figures)
{
    figures[index_of(module)] = std::move(module_figures);
}

void StatsSample::clear()
{
    for (std::optional<ModuleFigures>& each : figures)
        each.reset();
}

const ModuleFigures* StatsSample::find(std::string_view module_key) const
{
    const ModuleDescriptor* module = find_module(module_key);
    return module ? find(*module) : nullptr;
}

const ModuleFigures* StatsSample::find(const ModuleDescriptor& module) const
{
    const std::optional<ModuleFigures>& found = figures[index_of(module)];
    return found ? &*found : nullptr;
}

Sampler::Sampler(SystemStats& stats, WallClock& clock)
    : stats(stats)
    , net(stats, clock)
{
}

const StatsSample& Sampler::take_sample(const ConfigManager& cfg)
{
    // Modules that are off cost nothing: no reading is taken for them.
    sample.clear();
    ModuleSources sources{stats, net};
    for (const ModuleDescriptor& module : module_table()) {
        if (is_on(cfg, module.visibility_key))
            sample.put(module, module.read(sources));
    }
    return sample;
}

std::optional<QString> Sampler::unavailable_reason(const ModuleDescriptor& module)
{
    if (module.availability == Availability::ALWAYS)
        return std::nullopt;
    if (const ModuleFigures* shown = sample.find(module))
        return shown->unavailable;
    ModuleSources sources{stats, net};
    return module.read(sources).unavailable;
}
