#pragma once

#include "platform/system_details.h"

#include <string>
#include <vector>

// Details whose readings the test sets, and which records what was asked.
class ScriptedDetails final : public SystemDetails {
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

    bool core_times(std::vector<CoreTimes>& times) override
    {
        calls.push_back("cores");
        if (cores_fail)
            return false;
        times = cores;
        return true;
    }
    std::optional<LoadAverages> load_averages() override
    {
        calls.push_back("load");
        return load;
    }
    std::optional<MemoryDetails> memory() override
    {
        calls.push_back("memory");
        return memory_state;
    }
    std::optional<VolumeDetails> system_volume() override
    {
        calls.push_back("volume");
        return volume;
    }
    std::optional<BatteryDetails> battery() override
    {
        calls.push_back("battery");
        return battery_state;
    }
    void temperature_candidates(Candidates& candidates) override
    {
        calls.push_back("temperatures");
        candidates = temperatures;
    }
    void gpu_candidates(Candidates& candidates) override
    {
        calls.push_back("gpus");
        candidates = gpus;
    }
};
