#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What stands behind the figures of the row: the parts a figure is made of
// and the candidates a figure was chosen from. Read only while someone looks
// at them (the details card), at most once a second; the panel's tick reads
// none of it. Every reading returns at once.

// One logical processor's cumulative times since boot, in the system's own
// unit: all of its time and the part of it spent idle.
struct CoreTimes {
    std::uint64_t total = 0;
    std::uint64_t idle = 0;
};

// The run queue's averages over one, five and fifteen minutes.
struct LoadAverages {
    double one = 0.0;
    double five = 0.0;
    double fifteen = 0.0;
};

// Memory in bytes. The second pair is what backs memory beyond RAM: swap
// on Linux, the commit charge and its limit on Windows.
struct MemoryDetails {
    std::uint64_t used = 0;
    std::uint64_t total = 0;
    // "Swap" or "Commit".
    std::string backing_name;
    std::uint64_t backing_used = 0;
    std::uint64_t backing_total = 0;
};

// The volume that holds the system, in bytes. `name` is how users know it:
// its label or device ("Windows", "/dev/nvme0n1p2"); `mount` where it is
// reached ("C:\\", "/").
struct VolumeDetails {
    std::string name;
    std::string mount;
    std::uint64_t used = 0;
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

enum class BatteryState { CHARGING, DISCHARGING, FULL, NOT_CHARGING, UNKNOWN };

// All batteries of the machine added together. `remaining`, `full` and
// `rate` share one unit of charge, whatever the system gives (watt-hours
// and watts, or ampere-hours and amperes), so that `remaining / rate` is
// hours; `rate` is the flow's size, never negative, and 0 when the system
// gives none.
struct BatteryDetails {
    BatteryState state = BatteryState::UNKNOWN;
    double remaining = 0.0;
    double full = 0.0;
    double rate = 0.0;
};

// A sensor or device that a figure could be read from, and its value now
// (degrees, or percent of load); no value when its reading failed or needs
// a second sample.
struct Candidate {
    std::string name;
    std::optional<double> value;
};

// Every candidate, and which of them the figure's own rule reads.
struct Candidates {
    // A strange system lists no more sensors or GPUs than this.
    static constexpr std::size_t MAX_LISTED = 32;

    std::vector<Candidate> all;
    // Index into `all`; absent when none qualifies.
    std::optional<std::size_t> chosen;
};

class SystemDetails {
public:
    virtual ~SystemDetails() = default;

    // Fills `cores` with each logical processor's times, in the system's
    // order, reusing its room; false when the system gives none.
    virtual bool core_times(std::vector<CoreTimes>& cores) = 0;
    // Absent where the system keeps none (Windows).
    virtual std::optional<LoadAverages> load_averages() = 0;
    virtual std::optional<MemoryDetails> memory() = 0;
    virtual std::optional<VolumeDetails> system_volume() = 0;
    // Absent when the machine has no battery.
    virtual std::optional<BatteryDetails> battery() = 0;
    // The CPU temperature's sensors, in degrees Celsius.
    virtual void temperature_candidates(Candidates& candidates) = 0;
    // The GPUs and their load in percent. A GPU that sleeps is not woken.
    virtual void gpu_candidates(Candidates& candidates) = 0;
};

// The details of the operating system this build targets.
std::unique_ptr<SystemDetails> make_system_details();
