#include "scene_script.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// A minute of CPU load in percent, repeated: a quiet stretch, a build that
// takes the processor for a while, and the quiet again.
constexpr std::array<int, 30> CPU_WAVE{12, 14, 11, 16, 13, 18, 24, 41, 63, 78, 84, 81, 87, 79, 72,
                                       76, 69, 58, 44, 31, 22, 17, 15, 19, 14, 12, 16, 13, 11, 14};
// Each core's share of that load, in percent of it (eight logical cores).
constexpr std::array<int, 8> CORE_SHARE{96, 71, 118, 55, 132, 88, 104, 62};
// Downloaded kilobytes a second: a steady trickle with a download in it.
constexpr std::array<int, 20> DOWN_KB{180,  240,  210,  3900, 6100, 7400, 7200,
                                      6900, 5200, 2100, 320,  260,  190,  230,
                                      1400, 2600, 1800, 410,  220,  200};
constexpr std::uint64_t KB = 1024;
// Where in the waves the script starts: two minutes later (the last tick
// the shots show) the build is at its height and the download under way.
constexpr long CPU_PHASE = 10;
constexpr long DOWN_PHASE = 7;
// The system's unit of core time that one core spends in a second.
constexpr std::uint64_t CORE_TICKS_A_SECOND = 100;

int cpu_at(long n)
{
    return CPU_WAVE[static_cast<std::size_t>(n + CPU_PHASE) % CPU_WAVE.size()];
}

void advance_cores(std::vector<CoreTimes>& cores, int load)
{
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const int share = load * CORE_SHARE[i] / 100;
        const std::uint64_t busy = static_cast<std::uint64_t>(share > 100 ? 100 : share);
        cores[i].total += CORE_TICKS_A_SECOND;
        cores[i].idle += CORE_TICKS_A_SECOND - busy;
    }
}

} // namespace

SceneScript::SceneScript()
{
    details.cores.assign(CORE_SHARE.size(), CoreTimes{100000, 60000});
    details.load = LoadAverages{1.42, 0.97, 0.61};
    details.memory_state = MemoryDetails{
        (7ULL << 30) + (412ULL << 20), 16ULL << 30, "Swap", 96ULL << 20, 2ULL << 30};
    details.volume = VolumeDetails{"/dev/nvme0n1p2", "/", 219ULL << 30, 246ULL << 30,
                                   465ULL << 30};
    details.temperatures = Candidates{
        {{"coretemp Package id 0", 58.0}, {"acpitz", 49.0}, {"nvme Composite", 41.0}}, 0};
    details.gpus = Candidates{{{"card0 amdgpu", 23.0}}, 0};
    stats.more_interfaces = {InterfaceBytes{"wlan0", 0, 0}};
}

void SceneScript::play_tick(long n)
{
    const int cpu = cpu_at(n);
    stats.cpu = cpu + 0.4;
    stats.memory = 46.0 + static_cast<double>(n % 5) / 10.0;
    stats.disk = 47.1;
    const std::size_t at = static_cast<std::size_t>(n + DOWN_PHASE) % DOWN_KB.size();
    stats.net.received += static_cast<std::uint64_t>(DOWN_KB[at]) * KB;
    stats.net.sent += static_cast<std::uint64_t>(24 + (n * 7) % 40) * KB;
    stats.more_interfaces[0].received += 3 * KB;
    stats.more_interfaces[0].sent += 1 * KB;
    stats.battery_state = BatteryReading{83.0, true, true};
    stats.temperature =
        SourcedFigure{48.0 + static_cast<double>(cpu / 6), "coretemp Package id 0", {}};
    stats.gpu = SourcedFigure{23.0 + static_cast<double>(n % 4), "card0 amdgpu", {}};
    details.battery_state = BatteryDetails{BatteryState::CHARGING, 41.5, 50.0, 12.5};
    advance_cores(details.cores, cpu);
    stats.calls.clear();
    details.calls.clear();
    clock.time += 1.0;
}
