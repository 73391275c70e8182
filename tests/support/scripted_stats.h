#pragma once

#include "platform/system_stats.h"
#include "platform/wall_clock.h"

#include <string>
#include <vector>

// A facility whose figures the test sets, and which records what was asked.
class ScriptedStats final : public SystemStats {
public:
    double cpu = 0.0;
    double memory = 0.0;
    std::optional<double> disk;
    NetCounters net;
    bool net_fails = false; // the counters cannot be read
    std::optional<BatteryReading> battery_state;
    SourcedFigure temperature{std::nullopt, {}, "no temperature sensor found"};
    SourcedFigure gpu{std::nullopt, {}, "no GPU found"};
    std::vector<std::string> calls;

    double cpu_percent() override
    {
        calls.push_back("cpu");
        return cpu;
    }
    double memory_percent() override
    {
        calls.push_back("memory");
        return memory;
    }
    std::optional<double> system_disk_percent() override
    {
        calls.push_back("disk");
        return disk;
    }
    std::optional<NetCounters> net_counters() override
    {
        calls.push_back("net");
        if (net_fails)
            return std::nullopt;
        return net;
    }
    std::optional<BatteryReading> battery() override
    {
        calls.push_back("battery");
        return battery_state;
    }
    const SourcedFigure& cpu_temperature() override
    {
        calls.push_back("temperature");
        return temperature;
    }
    const SourcedFigure& gpu_load() override
    {
        calls.push_back("gpu");
        return gpu;
    }
};

// A clock whose time the test sets; it notes each reading in `log` when
// given one.
class ScriptedClock final : public WallClock {
public:
    double time = 1000.0;
    std::vector<std::string>* log = nullptr;
    double now() override
    {
        if (log)
            log->push_back("clock");
        return time;
    }
};
