#pragma once

#include "platform/system_stats.h"
#include "platform/wall_clock.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// A facility whose figures the test sets, and which records what was asked.
class ScriptedStats final : public SystemStats {
public:
    double cpu = 0.0;
    double memory = 0.0;
    std::optional<double> disk;
    struct ByteCounts {
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
    };
    // The counts of the interface "eth0", and of any further interfaces
    // after it.
    ByteCounts net;
    std::vector<InterfaceBytes> more_interfaces;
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
    bool net_counters(NetCounters& counters) override
    {
        calls.push_back("net");
        if (net_fails)
            return false;
        std::vector<InterfaceBytes>& interfaces = counters.interfaces;
        interfaces.resize(1 + more_interfaces.size());
        interfaces[0].name = "eth0";
        interfaces[0].received = net.received;
        interfaces[0].sent = net.sent;
        std::copy(more_interfaces.begin(), more_interfaces.end(), interfaces.begin() + 1);
        return true;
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
