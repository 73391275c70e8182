#pragma once

#include "platform/battery.h"
#include "platform/cpu_load.h"
#include "platform/cpu_temperature.h"
#include "platform/disk_activity.h"
#include "platform/gpu_load.h"
#include "platform/memory_use.h"
#include "platform/network_traffic.h"
#include "platform/system_disk.h"
#include "stats/figure_set.h"
#include "stats/module_table.h"
#include "stats/sampler.h"
#include "support/scripted_details.h"
#include "support/scripted_stats.h"

#include <memory>
#include <string_view>

// Each figure's reader, answering from what the test set in a ScriptedStats
// (the tick's readings) and a ScriptedDetails (the cards'), and recording
// each call there.

class ScriptedCpu final : public CpuLoadReader {
public:
    ScriptedCpu(ScriptedStats& stats, ScriptedDetails& details)
        : stats(stats)
        , details(details)
    {
    }
    double read_percent() override { return stats.cpu_percent(); }
    bool read_cores(std::vector<CoreTimes>& cores) override { return details.core_times(cores); }
    std::optional<LoadAverages> read_load_averages() override { return details.load_averages(); }

private:
    ScriptedStats& stats;
    ScriptedDetails& details;
};

class ScriptedMemory final : public MemoryReader {
public:
    ScriptedMemory(ScriptedStats& stats, ScriptedDetails& details)
        : stats(stats)
        , details(details)
    {
    }
    double read_percent() override { return stats.memory_percent(); }
    std::optional<MemoryDetails> read_details() override { return details.memory(); }

private:
    ScriptedStats& stats;
    ScriptedDetails& details;
};

class ScriptedDisk final : public SystemDiskReader {
public:
    ScriptedDisk(ScriptedStats& stats, ScriptedDetails& details)
        : stats(stats)
        , details(details)
    {
    }
    std::optional<double> read_percent() override { return stats.system_disk_percent(); }
    std::optional<VolumeDetails> read_details() override { return details.system_volume(); }

private:
    ScriptedStats& stats;
    ScriptedDetails& details;
};

class ScriptedNetwork final : public NetworkReader {
public:
    explicit ScriptedNetwork(ScriptedStats& stats)
        : stats(stats)
    {
    }
    bool read_counters(NetCounters& counters) override { return stats.net_counters(counters); }

private:
    ScriptedStats& stats;
};

class ScriptedBattery final : public BatteryReader {
public:
    ScriptedBattery(ScriptedStats& stats, ScriptedDetails& details)
        : stats(stats)
        , details(details)
    {
    }
    std::optional<BatteryReading> read() override { return stats.battery(); }
    std::optional<BatteryDetails> read_details() override { return details.battery(); }

private:
    ScriptedStats& stats;
    ScriptedDetails& details;
};

class ScriptedTemperature final : public CpuTemperatureReader {
public:
    ScriptedTemperature(ScriptedStats& stats, ScriptedDetails& details)
        : stats(stats)
        , details(details)
    {
    }
    const SourcedFigure& read() override { return stats.cpu_temperature(); }
    void read_candidates(Candidates& sensors) override { details.temperature_candidates(sensors); }

private:
    ScriptedStats& stats;
    ScriptedDetails& details;
};

class ScriptedGpu final : public GpuLoadReader {
public:
    ScriptedGpu(ScriptedStats& stats, ScriptedDetails& details)
        : stats(stats)
        , details(details)
    {
    }
    const SourcedFigure& read() override { return stats.gpu_load(); }
    void read_candidates(Candidates& gpus) override { details.gpu_candidates(gpus); }

private:
    ScriptedStats& stats;
    ScriptedDetails& details;
};

class ScriptedDiskActivity final : public DiskActivityReader {
public:
    explicit ScriptedDiskActivity(ScriptedStats& stats)
        : stats(stats)
    {
    }
    const DiskActivity& read() override { return stats.read_disk_activity(); }

private:
    ScriptedStats& stats;
};

// A machine of 40 processes of eight programs, each using its own steady
// share of processor time, for the cards that list programs.
class ScriptedProcessList final : public ProcessListReader {
public:
    const ProcessList& read() override
    {
        struct Program {
            const char* name;
            int processes;
            // Processor time per process per reading, of the machine's 800.
            std::uint64_t ticks;
        };
        static const Program programs[] = {
            {"firefox-esr", 14, 6}, {"code", 4, 8}, {"Xorg", 1, 20},   {"korvel", 1, 1},
            {"pipewire", 2, 3},     {"bash", 6, 0}, {"systemd", 4, 0}, {"kworker/0:1", 8, 1}};
        ++readings;
        list.count = 0;
        for (const Program& program : programs) {
            for (int i = 0; i < program.processes; ++i) {
                if (list.count == list.processes.size())
                    list.processes.emplace_back();
                ProcessRecord& each = list.processes[list.count++];
                each.pid = 100 + list.count;
                each.start_time = 1;
                each.cpu_time = readings * program.ticks;
                each.resident_bytes = std::uint64_t(program.ticks * 40 + 12 + i) << 20;
                each.name.assign(program.name);
            }
        }
        list.machine_time = readings * 800;
        list.machine_idle = readings * 400;
        return list;
    }

private:
    std::uint64_t readings = 0;
    ProcessList list;
};

inline std::unique_ptr<ProcessListReader> scripted_process_list()
{
    return std::make_unique<ScriptedProcessList>();
}

// The scripted reader of each module, for a FigureSet.
inline FigureSet::ReaderMaker scripted_readers(ScriptedStats& stats, ScriptedDetails& details)
{
    return [&stats, &details](const ModuleDescriptor& module) -> std::unique_ptr<FigureReader> {
        const std::string_view key = module.key;
        if (key == "cpu")
            return std::make_unique<ScriptedCpu>(stats, details);
        if (key == "ram")
            return std::make_unique<ScriptedMemory>(stats, details);
        if (key == "disk")
            return std::make_unique<ScriptedDisk>(stats, details);
        if (key == "net")
            return std::make_unique<ScriptedNetwork>(stats);
        if (key == "bat")
            return std::make_unique<ScriptedBattery>(stats, details);
        if (key == "temp")
            return std::make_unique<ScriptedTemperature>(stats, details);
        if (key == "gpu")
            return std::make_unique<ScriptedGpu>(stats, details);
        if (key == "io")
            return std::make_unique<ScriptedDiskActivity>(stats);
        return module.make_reader();
    };
}

// The figures over scripted readers, for a sampler or a details reader.
class ScriptedFigures {
public:
    ScriptedFigures(ScriptedStats& stats, ScriptedDetails& details, WallClock& clock)
        : figure_set(scripted_readers(stats, details), clock, &scripted_process_list)
    {
    }

    FigureSet figure_set;
};

// A sampler over scripted readers; the cards' readings, where a test has
// none of its own, are the defaults of a ScriptedDetails.
class ScriptedSampler : private ScriptedDetails, public ScriptedFigures, public Sampler {
public:
    ScriptedSampler(ScriptedStats& stats, WallClock& clock)
        : ScriptedFigures(stats, *this, clock)
        , Sampler(figure_set)
    {
    }
    ScriptedSampler(ScriptedStats& stats, ScriptedDetails& details, WallClock& clock)
        : ScriptedFigures(stats, details, clock)
        , Sampler(figure_set)
    {
    }
};
