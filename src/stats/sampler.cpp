#include "stats/sampler.h"

#include "platform/wall_clock.h"
#include "settings/config_manager.h"

#include <QLabel>
#include <QProgressBar>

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

// QProgressBar::setValue repaints the bar at once, outside the one paint
// that the tick's label changes share. With the bar's updates held back for
// the call, the change joins that paint instead. A value outside the range
// or equal to the current one changes nothing, as with setValue itself.
void set_bar(QProgressBar* bar, int value)
{
    if (value == bar->value() || value < bar->minimum() || value > bar->maximum())
        return;
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true); // schedules an ordinary update
}

void show_percent(const StatBlock& block, double reading)
{
    const int percent = truncate_percent(reading);
    set_bar(block.bar, percent);
    block.val->setText(QString::number(percent) + QLatin1Char('%'));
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

void Sampler::update_stats(const ConfigManager& cfg, const StatBlockMap& modules)
{
    // Modules that are off cost nothing: neither a reading nor a widget update.
    auto shown = [&](const char* key, const char* visibility_key) -> const StatBlock* {
        if (!cfg.get_truth(visibility_key))
            return nullptr;
        auto it = modules.find(key);
        return it == modules.end() ? nullptr : &it->second;
    };
    if (const StatBlock* cpu = shown("cpu", "show_cpu"))
        show_percent(*cpu, stats.cpu_percent());
    if (const StatBlock* ram = shown("ram", "show_ram"))
        show_percent(*ram, stats.memory_percent());
    if (const StatBlock* disk = shown("disk", "show_disk")) {
        if (std::optional<double> used = stats.disk_percent("C://"))
            show_percent(*disk, *used);
    }
    if (const StatBlock* net = shown("net", "show_net"))
        update_network(*net);
    if (const StatBlock* bat = shown("bat", "show_bat"))
        update_battery(*bat);
}

void Sampler::update_network(const StatBlock& block)
{
    const double now = clock.now();
    const std::optional<NetCounters> net = stats.net_counters();
    // A failed read keeps the last good counters and their time, so the next
    // good read measures from them instead of showing a jump from zero.
    if (!net)
        return;
    const double dt = now - last_time;
    if (last_net_io && dt > 0) {
        // Signed differences: a counter that went down gives a negative rate,
        // never a huge positive one.
        const auto received =
            static_cast<double>(static_cast<std::int64_t>(net->received - last_net_io->received));
        const auto sent =
            static_cast<double>(static_cast<std::int64_t>(net->sent - last_net_io->sent));
        const double rx = received / dt;
        const double tx = sent / dt;
        block.val->setText(QStringLiteral("\u2193") + format_bytes(rx) + QStringLiteral(" \u2191") +
                           format_bytes(tx));
        const double load = (rx + tx) / NET_FULL_SCALE * 100;
        if (load >= 100)
            set_bar(block.bar, 100);
        else if (load > -1)
            set_bar(block.bar, static_cast<int>(std::trunc(load)));
    }
    last_net_io = net;
    last_time = now;
}

void Sampler::update_battery(const StatBlock& block)
{
    const std::optional<BatteryReading> battery = stats.battery();
    if (!battery) {
        set_bar(block.bar, 100);
        block.val->setText(QStringLiteral("AC"));
        return;
    }
    set_bar(block.bar, truncate_percent(battery->percent));
    const QString percent = battery->percent_is_whole
        ? QString::number(truncate_percent(battery->percent))
        : shortest_real(battery->percent);
    block.val->setText(percent + QStringLiteral("% ") +
                       (battery->power_plugged ? QStringLiteral("\u26a1") : QString()));
}
