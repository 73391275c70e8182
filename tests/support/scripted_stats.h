#pragma once

#include "platform/battery.h"
#include "platform/disk_activity.h"
#include "platform/network_traffic.h"
#include "platform/sourced_figure.h"
#include "platform/wall_clock.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The figures the tick reads, which the test sets; records what was asked.
// The scripted readers (scripted_readers.h) answer from it.
class ScriptedStats {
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
    DiskActivity disk_activity;
    std::vector<std::string> calls;
    // Off where nothing reads `calls` and ticks run without end (a benchmark).
    bool recording = true;

    void note(const char* call)
    {
        if (recording)
            calls.push_back(call);
    }

    double cpu_percent()
    {
        note("cpu");
        return cpu;
    }
    double memory_percent()
    {
        note("memory");
        return memory;
    }
    std::optional<double> system_disk_percent()
    {
        note("disk");
        return disk;
    }
    bool net_counters(NetCounters& counters)
    {
        note("net");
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
    std::optional<BatteryReading> battery()
    {
        note("battery");
        return battery_state;
    }
    const SourcedFigure& cpu_temperature()
    {
        note("temperature");
        return temperature;
    }
    const DiskActivity& read_disk_activity()
    {
        note("io");
        return disk_activity;
    }
    const SourcedFigure& gpu_load()
    {
        note("gpu");
        return gpu;
    }
};

// A clock whose time the test sets; it notes each reading in `log` when
// given one.
class ScriptedClock final : public WallClock {
public:
    double time = 1000.0;
    std::vector<std::string>* log = nullptr;
    double now()
    {
        if (log)
            log->push_back("clock");
        return time;
    }
};
