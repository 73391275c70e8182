#include "stats/sampler.h"

#include "platform/wall_clock.h"
#include "settings/config_manager.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr double NET_FULL_SCALE = 20971520.0; // 20 MiB/s of both directions together

// Truncated toward zero and kept within int: the facility promises 0..100,
// but a bad figure must not become undefined behaviour.
int truncate_percent(double value)
{
    if (!(value > -1e9))
        return std::isnan(value) ? 0 : -1000000000;
    if (value > 1e9)
        return 1000000000;
    return static_cast<int>(std::trunc(value));
}

QString fixed_one_decimal(double value)
{
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    if (ec != std::errc())
        return QStringLiteral("?");
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

// The shortest text that reads back as the same number, always with a point
// for a real (80.0, 57.5).
QString shortest_real(double value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return QStringLiteral("?");
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    QString result = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    if (text.find_first_of(".eninf") == std::string_view::npos)
        result += QStringLiteral(".0");
    return result;
}

// A bar shows 0..100; any other value leaves it as it was.
std::optional<int> bar_value(int value)
{
    return value >= 0 && value <= 100 ? std::optional<int>(value) : std::nullopt;
}

ModuleFigures percent_figures(double reading)
{
    const int percent = truncate_percent(reading);
    return ModuleFigures{QString::number(percent) + QLatin1Char('%'), bar_value(percent)};
}

} // namespace

QString format_bytes(double size)
{
    static const char* const UNITS[] = {"", "K", "M", "G"};
    int unit = 0;
    while (size > 1024 && unit < 3) {
        size /= 1024;
        ++unit;
    }
    return fixed_one_decimal(size) + QLatin1String(UNITS[unit]);
}

Sampler::Sampler(SystemStats& stats, WallClock& clock)
    : last_net_io(stats.net_counters())
    , last_time(clock.now())
    , stats(stats)
    , clock(clock)
{
}

StatsSample Sampler::take_sample(const ConfigManager& cfg)
{
    // Modules that are off cost nothing: no reading is taken for them.
    StatsSample sample;
    for (std::size_t i = 0; i < MODULE_COUNT; ++i) {
        if (cfg.get_truth(MODULE_TABLE[i].visibility_key))
            sample[i] = read_module(static_cast<Module>(i));
    }
    return sample;
}

std::optional<ModuleFigures> Sampler::read_module(Module module)
{
    switch (module) {
    case Module::CPU:
        return percent_figures(stats.cpu_percent());
    case Module::RAM:
        return percent_figures(stats.memory_percent());
    case Module::DISK:
        if (std::optional<double> used = stats.system_disk_percent())
            return percent_figures(*used);
        return ModuleFigures{};
    case Module::NET:
        return network_figures();
    case Module::BAT:
        return battery_figures();
    }
    return std::nullopt;
}

ModuleFigures Sampler::network_figures()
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

ModuleFigures Sampler::battery_figures()
{
    const std::optional<BatteryReading> battery = stats.battery();
    if (!battery)
        return ModuleFigures{QStringLiteral("AC"), 100};
    const QString percent = battery->percent_is_whole
        ? QString::number(truncate_percent(battery->percent))
        : shortest_real(battery->percent);
    return ModuleFigures{percent + QStringLiteral("% ") +
                             (battery->power_plugged ? QStringLiteral("\u26a1") : QString()),
                         bar_value(truncate_percent(battery->percent))};
}
