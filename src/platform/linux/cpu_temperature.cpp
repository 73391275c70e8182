#include "platform/linux/cpu_temperature.h"

#include "platform/linux/dir_listing.h"
#include "platform/user_text.h"
#include "platform/linux/sensor_parsers.h"
#include "platform/sourced_figure.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t TEMPERATURE_LIMIT = 64;
constexpr const char* UNREADABLE = QT_TRANSLATE_NOOP("Reason", "temperature sensor unreadable");

// The sensors of one hwmon chip that the rules accept.
void add_chip_sensors(ReadBuffer& buffer, const std::string& chip_dir, const std::string& chip,
                      std::vector<CpuSensor>& found)
{
    for (const NumberedEntry& input : numbered_entries(chip_dir, "temp", "_input")) {
        const std::string stem = chip_dir + "/temp" + std::to_string(input.number);
        const auto label = read_small_file(buffer, stem + "_label");
        const sensors::CpuSensorRule* rule =
            sensors::hwmon_rule(chip, label.value_or(std::string_view()));
        if (!rule)
            continue;
        std::string source(rule->chip);
        if (!rule->label.empty())
            source.append(" ").append(rule->label);
        found.push_back({rule->rank, chip_dir + '/' + input.name, std::move(source)});
    }
}

// Some drivers keep their files in the hwmon entry's device directory.
void add_hwmon_sensors(ReadBuffer& buffer, const std::string& hwmon_dir,
                       std::vector<CpuSensor>& found)
{
    for (const NumberedEntry& entry : numbered_entries(hwmon_dir, "hwmon")) {
        std::string chip_dir = hwmon_dir + '/' + entry.name;
        auto name = read_small_file(buffer, chip_dir + "/name");
        if (!name) {
            chip_dir += "/device";
            name = read_small_file(buffer, chip_dir + "/name");
        }
        if (name)
            add_chip_sensors(buffer, chip_dir, std::string(*name), found);
    }
}

void add_thermal_zones(ReadBuffer& buffer, const std::string& thermal_dir,
                       std::vector<CpuSensor>& found)
{
    for (const NumberedEntry& entry : numbered_entries(thermal_dir, "thermal_zone")) {
        const std::string zone_dir = thermal_dir + '/' + entry.name;
        const auto type = read_small_file(buffer, zone_dir + "/type");
        const sensors::CpuSensorRule* rule = type ? sensors::thermal_zone_rule(*type) : nullptr;
        if (rule)
            found.push_back(
                {rule->rank, zone_dir + "/temp", entry.name + ' ' + std::string(rule->chip)});
    }
}

std::optional<double> read_degrees(TickFile& file, ReadBuffer& buffer)
{
    const auto text = file.read(buffer, TEMPERATURE_LIMIT);
    return text ? sensors::parse_millidegrees(*text) : std::nullopt;
}

} // namespace

std::vector<CpuSensor> cpu_sensors_in_order(ReadBuffer& buffer, const std::string& sys_dir)
{
    std::vector<CpuSensor> found;
    add_hwmon_sensors(buffer, sys_dir + "/class/hwmon", found);
    add_thermal_zones(buffer, sys_dir + "/class/thermal", found);
    std::stable_sort(found.begin(), found.end(),
                     [](const CpuSensor& a, const CpuSensor& b) { return a.rank < b.rank; });
    return found;
}

LinuxCpuTemperature::LinuxCpuTemperature(std::string sys_dir)
    : sys_dir_(std::move(sys_dir))
    , missing_(NO_TEMPERATURE_SENSOR)
{
    figure_.missing = missing_;
}

LinuxCpuTemperature::~LinuxCpuTemperature() = default;

const SourcedFigure& LinuxCpuTemperature::read()
{
    if (chosen_file_) {
        if (const auto degrees = read_degrees(*chosen_file_, buffer_)) {
            show_value(figure_, *degrees, chosen_source_);
            return figure_;
        }
        // Gone, or giving nonsense: another sensor is looked for next time.
        chosen_file_.reset();
        missing_ = UNREADABLE;
    } else if (pacing_.search_due()) {
        const bool found = choose();
        pacing_.searched(found);
        if (found)
            return figure_;
    }
    show_missing(figure_, missing_);
    return figure_;
}

bool LinuxCpuTemperature::choose()
{
    const std::vector<CpuSensor> sensors = list_sensors(found_);
    if (!found_.chosen) {
        missing_ = sensors.empty() ? NO_TEMPERATURE_SENSOR : UNREADABLE;
        return false;
    }
    const std::size_t chosen = *found_.chosen;
    chosen_file_ = std::make_unique<TickFile>(sensors[chosen].input_path);
    chosen_source_ = sensors[chosen].source;
    show_value(figure_, *found_.all[chosen].value, chosen_source_);
    return true;
}

void LinuxCpuTemperature::read_candidates(Candidates& sensors)
{
    list_sensors(sensors);
}

std::vector<CpuSensor> LinuxCpuTemperature::list_sensors(Candidates& listed)
{
    listed.all.clear();
    listed.chosen.reset();
    std::vector<CpuSensor> found = cpu_sensors_in_order(buffer_, sys_dir_);
    if (found.size() > Candidates::MAX_LISTED)
        found.resize(Candidates::MAX_LISTED);
    for (const CpuSensor& sensor : found) {
        const auto text = read_small_file(buffer_, sensor.input_path);
        const auto degrees = text ? sensors::parse_millidegrees(*text) : std::nullopt;
        // The figure reads the first sensor in order that gives a value.
        if (degrees && !listed.chosen)
            listed.chosen = listed.all.size();
        listed.all.push_back({sensor.source, degrees});
    }
    return found;
}

std::unique_ptr<CpuTemperatureReader> make_cpu_temperature_reader()
{
    return std::make_unique<LinuxCpuTemperature>("/sys");
}
