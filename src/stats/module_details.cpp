#include "stats/module_details.h"

#include "stats/module_table.h"

#include <cmath>

namespace {

// A card lists this many interfaces or candidates at most: a machine with
// dozens of them would otherwise get a card taller than its screen.
constexpr int MOST_LISTED = 8;

constexpr double BYTES_PER_GIB = 1024.0 * 1024.0 * 1024.0;

QString used_of(const char* what, std::uint64_t used, std::uint64_t total)
{
    return QStringLiteral("%1 %2 of %3")
        .arg(QLatin1String(what), gibibytes(static_cast<double>(used)),
             gibibytes(static_cast<double>(total)));
}

QString load_text(double load)
{
    return QString::number(load, 'f', 2);
}

QString rates_text(double received, double sent)
{
    return QStringLiteral("\u2193%1/s \u2191%2/s").arg(format_bytes(received), format_bytes(sent));
}

const char* state_text(BatteryState state)
{
    switch (state) {
    case BatteryState::CHARGING:
        return "Charging";
    case BatteryState::DISCHARGING:
        return "Discharging";
    case BatteryState::FULL:
        return "Full";
    case BatteryState::NOT_CHARGING:
        return "Not charging";
    case BatteryState::UNKNOWN:
        break;
    }
    return "Battery";
}

// "Reading <name>", then each candidate with its value in `unit`.
void list_candidates(const Candidates& candidates, const QString& none, const char* unit,
                     ModuleDetails& details)
{
    if (candidates.chosen && *candidates.chosen < candidates.all.size())
        details.lines << QStringLiteral("Reading %1")
                             .arg(QString::fromStdString(candidates.all[*candidates.chosen].name));
    else
        details.lines << none;
    int listed = 0;
    for (const Candidate& candidate : candidates.all) {
        if (listed++ == MOST_LISTED)
            break;
        const QString value = candidate.value
            ? QString::number(std::lround(*candidate.value)) + QString::fromUtf8(unit)
            : QStringLiteral("--");
        details.lines << QStringLiteral("%1  %2").arg(QString::fromStdString(candidate.name),
                                                      value);
    }
}

} // namespace

QString gibibytes(double bytes)
{
    return QString::number(bytes / BYTES_PER_GIB, 'f', 1) + QStringLiteral(" GiB");
}

DetailsReader::DetailsReader(SystemDetails& system, const NetRate& net)
    : system(system)
    , net(net)
{
}

void DetailsReader::start()
{
    cores.restart();
    battery_time.restart();
}

void DetailsReader::read(const ModuleDescriptor& module, ModuleDetails& details)
{
    details.lines.clear();
    details.core_loads.clear();
    DetailsSources sources{system, net, cores, battery_time, candidates, rates};
    module.details(sources, details);
}

void cpu_details(DetailsSources& sources, ModuleDetails& details)
{
    if (!sources.cores.next(sources.system, details.core_loads))
        details.lines << QStringLiteral("Each core's load cannot be read");
    else
        details.lines << QStringLiteral("%1 logical cores").arg(details.core_loads.size());
    if (const std::optional<LoadAverages> load = sources.system.load_averages())
        details.lines << QStringLiteral("Load average %1, %2, %3")
                             .arg(load_text(load->one), load_text(load->five),
                                  load_text(load->fifteen));
}

void memory_details(DetailsSources& sources, ModuleDetails& details)
{
    const std::optional<MemoryDetails> memory = sources.system.memory();
    if (!memory) {
        details.lines << QStringLiteral("Memory cannot be read");
        return;
    }
    details.lines << used_of("Used", memory->used, memory->total);
    if (memory->backing_total > 0)
        details.lines << used_of(memory->backing_name.c_str(), memory->backing_used,
                                 memory->backing_total);
    else
        details.lines
            << QStringLiteral("%1: none").arg(QString::fromStdString(memory->backing_name));
}

void disk_details(DetailsSources& sources, ModuleDetails& details)
{
    const std::optional<VolumeDetails> volume = sources.system.system_volume();
    if (!volume) {
        details.lines << QStringLiteral("The system volume cannot be read");
        return;
    }
    details.lines << QStringLiteral("%1 (%2)").arg(QString::fromStdString(volume->name),
                                                   QString::fromStdString(volume->mount))
                  << QStringLiteral("Used %1").arg(gibibytes(static_cast<double>(volume->used)))
                  << QStringLiteral("Free %1").arg(gibibytes(static_cast<double>(volume->free)))
                  << QStringLiteral("Total %1").arg(gibibytes(static_cast<double>(volume->total)));
}

void network_details(DetailsSources& sources, ModuleDetails& details)
{
    sources.net.interface_rates(sources.rates);
    int listed = 0;
    for (const InterfaceRate& rate : sources.rates) {
        if (listed++ == MOST_LISTED)
            break;
        details.lines << QStringLiteral("%1  %2").arg(
            QString::fromUtf8(rate.name.data(), static_cast<int>(rate.name.size())),
            rates_text(rate.received, rate.sent));
    }
    if (sources.rates.empty())
        details.lines << QStringLiteral("No interface measured yet");
    details.lines << QStringLiteral("Since start \u2193%1 \u2191%2")
                         .arg(format_bytes(sources.net.total_received()),
                              format_bytes(sources.net.total_sent()));
}

void battery_details(DetailsSources& sources, ModuleDetails& details)
{
    const std::optional<BatteryDetails> battery = sources.system.battery();
    if (!battery) {
        details.lines << QStringLiteral("AC");
        return;
    }
    details.lines << QLatin1String(state_text(battery->state));
    const std::optional<double> hours = sources.battery_time.next(*battery);
    const std::optional<std::string> time = hours ? duration_text(*hours) : std::nullopt;
    if (time)
        details.lines << QStringLiteral("%1 to %2")
                             .arg(QString::fromStdString(*time),
                                  battery->state == BatteryState::CHARGING
                                      ? QStringLiteral("full")
                                      : QStringLiteral("empty"));
}

void temperature_details(DetailsSources& sources, ModuleDetails& details)
{
    sources.system.temperature_candidates(sources.candidates);
    list_candidates(sources.candidates, QStringLiteral("No temperature sensor found"), "\u00b0C",
                    details);
}

void gpu_details(DetailsSources& sources, ModuleDetails& details)
{
    sources.system.gpu_candidates(sources.candidates);
    list_candidates(sources.candidates, QStringLiteral("No GPU found"), "%", details);
}
