#pragma once

#include "platform/cpu_temperature.h"
#include "platform/linux/file_reading.h"
#include "platform/search_pacing.h"

#include <memory>
#include <string>
#include <vector>

// A sensor that the rules accept for the CPU's temperature. The source is
// made of the rule's own words, so no text from a file reaches the panel.
struct CpuSensor {
    int rank = 0;
    std::string input_path;
    std::string source;
};

// Every sensor under `sys_dir` (the /sys directory, or a copied tree of
// it) that the rules accept, in the order they are tried: best rank first,
// of equals the first in number order, hwmon chips before thermal zones.
// The CPU's temperature is read from the first of them that reads.
std::vector<CpuSensor> cpu_sensors_in_order(ReadBuffer& buffer, const std::string& sys_dir);

// The CPU's temperature on Linux, from one sensor chosen among the hwmon
// chips (/sys/class/hwmon) and, where none is the CPU's, the thermal zones
// (/sys/class/thermal): the first in order that reads.
class LinuxCpuTemperature final : public CpuTemperatureReader {
public:
    // `sys_dir` is the /sys directory, or a copied tree of it.
    explicit LinuxCpuTemperature(std::string sys_dir);
    ~LinuxCpuTemperature() override;
    LinuxCpuTemperature(const LinuxCpuTemperature&) = delete;
    LinuxCpuTemperature& operator=(const LinuxCpuTemperature&) = delete;

    const SourcedFigure& read() override;
    // In the order they are tried.
    void read_candidates(Candidates& sensors) override;

private:
    bool choose();
    // Lists the sensors into `listed` with their values now, the first
    // that reads chosen; the sensors themselves in the same order.
    std::vector<CpuSensor> list_sensors(Candidates& listed);

    std::string sys_dir_;
    ReadBuffer buffer_;
    std::unique_ptr<TickFile> chosen_file_;
    std::string chosen_source_;
    const char* missing_;
    SearchPacing pacing_;
    Candidates found_;
    SourcedFigure figure_;
};
