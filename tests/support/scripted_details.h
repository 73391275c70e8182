#pragma once

#include "platform/battery.h"
#include "platform/cpu_load.h"
#include "platform/memory_use.h"
#include "platform/sourced_figure.h"
#include "platform/system_disk.h"

#include <string>
#include <vector>

// What the cards read, which the test sets; records what was asked. The
// scripted readers (scripted_readers.h) answer from it.
class ScriptedDetails {
public:
    std::vector<CoreTimes> cores{{1000, 500}, {1000, 900}};
    bool cores_fail = false;
    std::optional<LoadAverages> load{LoadAverages{0.5, 0.25, 0.125}};
    std::optional<MemoryDetails> memory_state{
        MemoryDetails{4ULL << 30, 16ULL << 30, "Swap", 1ULL << 29, 2ULL << 30}};
    std::optional<VolumeDetails> volume{
        VolumeDetails{"/dev/sda2", "/", 120ULL << 30, 80ULL << 30, 200ULL << 30}};
    std::optional<BatteryDetails> battery_state;
    Candidates temperatures;
    Candidates gpus;
    std::vector<std::string> calls;

    bool core_times(std::vector<CoreTimes>& times)
    {
        calls.push_back("cores");
        if (cores_fail)
            return false;
        times = cores;
        return true;
    }
    std::optional<LoadAverages> load_averages()
    {
        calls.push_back("load");
        return load;
    }
    std::optional<MemoryDetails> memory()
    {
        calls.push_back("memory");
        return memory_state;
    }
    std::optional<VolumeDetails> system_volume()
    {
        calls.push_back("volume");
        return volume;
    }
    std::optional<BatteryDetails> battery()
    {
        calls.push_back("battery");
        return battery_state;
    }
    void temperature_candidates(Candidates& candidates)
    {
        calls.push_back("temperatures");
        candidates = temperatures;
    }
    void gpu_candidates(Candidates& candidates)
    {
        calls.push_back("gpus");
        candidates = gpus;
    }
};
