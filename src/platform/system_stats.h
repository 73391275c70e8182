#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One network interface's cumulative byte counts.
struct InterfaceBytes {
    std::string name;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
};

// The byte counts of the interfaces the network figure counts. Each byte is
// counted once, on the interface that takes it into or out of the machine:
// the hardware interfaces (Ethernet, Wi-Fi, USB adapters, a virtual
// machine's NIC). Loopback, bridges, veth pairs, tunnels and the like are
// left out: what they carry either never leaves the machine or passes a
// hardware interface as well. When no interface qualifies (inside a
// container, whose eth0 is itself a veth), every interface but loopback
// counts, so that the figure is never stuck at zero.
struct NetCounters {
    std::vector<InterfaceBytes> interfaces;
};

struct BatteryReading {
    double percent = 0.0;
    // Whether the platform reports the charge as a whole number (80) or a
    // real (57.5); the panel writes the two differently.
    bool percent_is_whole = true;
    bool power_plugged = false;
};

// A figure that not every machine has, such as a temperature sensor or a
// GPU's load: its value and what gave it, or why there is none.
struct SourcedFigure {
    std::optional<double> value;
    // Which sensor or device gave the value ("coretemp Package id 0").
    std::string source;
    // Why there is no value, in a few words ("no temperature sensor found").
    std::string missing;
};

// The system figures the panel shows. Every reading returns at once: none of
// them waits over a measuring interval. The disk reading and the network
// counters can fail (a count of 0 would read as a jump of the rate); the
// others answer with a safe figure (0, no battery) when the system gives none.
class SystemStats {
public:
    virtual ~SystemStats() = default;

    // Busy share of all CPUs since the previous call (or since construction).
    virtual double cpu_percent() = 0;
    virtual double memory_percent() = 0;
    // Share of the space in use on the system's own volume: the one holding
    // the root directory, or Windows' system drive.
    virtual std::optional<double> system_disk_percent() = 0;
    // Fills `counters` with the counted interfaces, reusing its room; false
    // when the system gives no counters this time.
    virtual bool net_counters(NetCounters& counters) = 0;
    // Absent when the machine has no battery.
    virtual std::optional<BatteryReading> battery() = 0;
    // The CPU's temperature in degrees Celsius, and its sensor. The sensor
    // is chosen once and again only when a reading fails. The reading lasts
    // until the next call.
    virtual const SourcedFigure& cpu_temperature() = 0;
    // The busiest GPU's load in percent, and which GPU that is. A GPU that
    // sleeps counts as idle and is not woken. The reading lasts until the
    // next call.
    virtual const SourcedFigure& gpu_load() = 0;
};

// The facility of the operating system this build targets.
std::unique_ptr<SystemStats> make_system_stats();

// How users of this operating system name the volume that the disk figure
// measures (the one that holds the system): "C:" on Windows, "/" elsewhere.
const char* system_volume_name();
