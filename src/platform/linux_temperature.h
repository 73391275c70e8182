#pragma once

#include "platform/search_pacing.h"
#include "platform/system_stats.h"

#include <memory>
#include <string>

class ReadBuffer;
class TickFile;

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
