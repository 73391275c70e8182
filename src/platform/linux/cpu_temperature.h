#pragma once

#include "platform/search_pacing.h"
#include "platform/system_stats.h"

#include <memory>
#include <string>
#include <vector>

class ReadBuffer;
class TickFile;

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
// (/sys/class/thermal). The sensor is chosen by its chip's name and label
// at the first reading, and again when a reading of it fails.
class CpuTemperatureReader {
public:
    // `sys_dir` is the /sys directory, or a copied tree of it.
    explicit CpuTemperatureReader(std::string sys_dir);
    ~CpuTemperatureReader();
    CpuTemperatureReader(const CpuTemperatureReader&) = delete;
    CpuTemperatureReader& operator=(const CpuTemperatureReader&) = delete;

    // The temperature and its sensor, or why there is none; refreshed in
    // place by the next call.
    const SourcedFigure& read(ReadBuffer& buffer);

private:
    bool choose(ReadBuffer& buffer);
    void show_value(double degrees);
    void show_missing();

    std::string sys_dir_;
    std::unique_ptr<TickFile> chosen_file_;
    std::string chosen_source_;
    const char* missing_;
    SearchPacing pacing_;
    SourcedFigure figure_;
};
