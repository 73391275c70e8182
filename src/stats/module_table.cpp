#include "stats/module_table.h"

#include "platform/system_stats.h"
#include "stats/module_details.h"
#include "stats/sampler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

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

ModuleFigures cpu_figures(ModuleSources& sources)
{
    return percent_figures(sources.stats.cpu_percent());
}

ModuleFigures memory_figures(ModuleSources& sources)
{
    return percent_figures(sources.stats.memory_percent());
}

ModuleFigures disk_figures(ModuleSources& sources)
{
    if (const std::optional<double> used = sources.stats.system_disk_percent())
        return percent_figures(*used);
    return ModuleFigures{};
}

ModuleFigures network_figures(ModuleSources& sources)
{
    return sources.net.next_figures();
}

ModuleFigures battery_figures(ModuleSources& sources)
{
    const std::optional<BatteryReading> battery = sources.stats.battery();
    if (!battery)
        return ModuleFigures{QStringLiteral("AC"), 100, {}, {}, {}};
    const QString percent = battery->percent_is_whole
        ? QString::number(whole_percent(battery->percent))
        : shortest_real(battery->percent);
    return ModuleFigures{percent + QStringLiteral("% ") +
                             (battery->power_plugged ? QStringLiteral("\u26a1") : QString()),
                         bar_value(whole_percent(battery->percent)),
                         {},
                         measured(battery->percent),
                         {}};
}

// A figure that the machine may lack: "--" and the reason when it has none.
ModuleFigures sourced_figures(const SourcedFigure& figure, ModuleFigures (*shown)(double))
{
    if (!figure.value)
        return unavailable_figures(QString::fromStdString(figure.missing));
    return shown(*figure.value);
}

// Whole degrees, rounded; the bar spans 0 to 100 degrees and stays within it.
ModuleFigures degree_figures(double celsius)
{
    const int degrees = whole_percent(std::round(celsius));
    return ModuleFigures{QString::number(degrees) + QStringLiteral("\u00b0C"),
                         std::clamp(degrees, 0, 100),
                         {},
                         measured(celsius),
                         {}};
}

ModuleFigures temperature_figures(ModuleSources& sources)
{
    return sourced_figures(sources.stats.cpu_temperature(), &degree_figures);
}

ModuleFigures gpu_figures(ModuleSources& sources)
{
    return sourced_figures(sources.stats.gpu_load(), &percent_figures);
}

std::string disk_toggle_text()
{
    return std::string("Disk Usage (") + system_volume_name() + ")";
}

} // namespace

const std::vector<ModuleDescriptor>& module_table()
{
    using K = SettingKey;
    using W = WidthClass;
    static const std::vector<ModuleDescriptor> modules{
        {"cpu", "CPU", W::STANDARD, K::SHOW_CPU, K::CPU_COLOR, "CPU Monitor", "CPU Color",
         &cpu_figures, &cpu_details},
        {"ram", "RAM", W::STANDARD, K::SHOW_RAM, K::RAM_COLOR, "RAM Monitor", "RAM Color",
         &memory_figures, &memory_details},
        {"disk", "SSD", W::STANDARD, K::SHOW_DISK, K::DISK_COLOR, disk_toggle_text(), "Disk Color",
         &disk_figures, &disk_details},
        {"net", "NET", W::WIDE, K::SHOW_NET, K::NET_COLOR, "Network Traffic", "Net Color",
         &network_figures, &network_details, Availability::ALWAYS, Quantity::RATES},
        {"bat", "BAT", W::STANDARD, K::SHOW_BAT, K::BAT_COLOR, "Battery Status", "Bat Color",
         &battery_figures, &battery_details},
        {"temp", "TMP", W::STANDARD, K::SHOW_TEMP, K::TEMP_COLOR, "CPU Temperature", "Temp Color",
         &temperature_figures, &temperature_details, Availability::MACHINE_DEPENDENT,
         Quantity::DEGREES},
        {"gpu", "GPU", W::STANDARD, K::SHOW_GPU, K::GPU_COLOR, "GPU Load", "GPU Color",
         &gpu_figures, &gpu_details, Availability::MACHINE_DEPENDENT},
    };
    return modules;
}

std::size_t position_of(const ModuleDescriptor& module)
{
    return static_cast<std::size_t>(&module - module_table().data());
}

const ModuleDescriptor* find_module(std::string_view key)
{
    for (const ModuleDescriptor& module : module_table()) {
        if (key == module.key)
            return &module;
    }
    return nullptr;
}
