// The cost of the system statistics one tick of the panel reads, on the
// machine the benchmark runs on.
#include "platform/linux/procfs_parsers.h"
#include "platform/linux/sensor_parsers.h"
#include "platform/system_stats.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

void read_one_tick(SystemStats& stats, NetCounters& counters)
{
    benchmark::DoNotOptimize(stats.cpu_percent());
    benchmark::DoNotOptimize(stats.memory_percent());
    benchmark::DoNotOptimize(stats.system_disk_percent());
    benchmark::DoNotOptimize(stats.net_counters(counters));
    benchmark::DoNotOptimize(stats.battery());
}

void BM_tick_of_five_readings(benchmark::State& state)
{
    const auto stats = make_system_stats();
    NetCounters counters;
    for (auto _ : state)
        read_one_tick(*stats, counters);
}
BENCHMARK(BM_tick_of_five_readings);

// Each reading alone, to tell which one a slow tick comes from.
template <typename Read>
void run_reading(benchmark::State& state, Read read)
{
    const auto stats = make_system_stats();
    for (auto _ : state)
        benchmark::DoNotOptimize(read(*stats));
}

void BM_cpu(benchmark::State& state)
{
    run_reading(state, [](SystemStats& s) { return s.cpu_percent(); });
}
void BM_memory(benchmark::State& state)
{
    run_reading(state, [](SystemStats& s) { return s.memory_percent(); });
}
void BM_disk(benchmark::State& state)
{
    run_reading(state, [](SystemStats& s) { return s.system_disk_percent(); });
}
void BM_net(benchmark::State& state)
{
    NetCounters counters;
    run_reading(state, [&counters](SystemStats& s) { return s.net_counters(counters); });
}
void BM_battery(benchmark::State& state)
{
    run_reading(state, [](SystemStats& s) { return s.battery(); });
}
BENCHMARK(BM_cpu);
BENCHMARK(BM_memory);
BENCHMARK(BM_disk);
BENCHMARK(BM_net);
BENCHMARK(BM_battery);

// The parsers alone, over this machine's own files read once: what a tick
// spends on the text once the kernel has written it.
std::string machine_file(const char* path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void BM_parse_cpu_times(benchmark::State& state)
{
    const std::string text = machine_file("/proc/stat");
    for (auto _ : state)
        benchmark::DoNotOptimize(procfs::parse_cpu_times(text));
}
void BM_parse_meminfo(benchmark::State& state)
{
    const std::string text = machine_file("/proc/meminfo");
    for (auto _ : state)
        benchmark::DoNotOptimize(procfs::parse_meminfo(text));
}
void BM_parse_net_dev(benchmark::State& state)
{
    const std::string text = machine_file("/proc/net/dev");
    NetCounters counters;
    for (auto _ : state)
        benchmark::DoNotOptimize(procfs::parse_net_dev(text, counters));
}
BENCHMARK(BM_parse_cpu_times);
BENCHMARK(BM_parse_meminfo);
BENCHMARK(BM_parse_net_dev);

// The temperature and the GPU load: their readings on this machine (its
// sensor and GPUs chosen at the first one), and their parsers over the
// text of typical files.
void BM_cpu_temperature(benchmark::State& state)
{
    run_reading(state, [](SystemStats& s) { return s.cpu_temperature().value; });
}
void BM_gpu_load(benchmark::State& state)
{
    run_reading(state, [](SystemStats& s) { return s.gpu_load().value; });
}
BENCHMARK(BM_cpu_temperature);
BENCHMARK(BM_gpu_load);

void BM_parse_millidegrees(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sensors::parse_millidegrees("45000\n"));
}
void BM_parse_busy_percent(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sensors::parse_busy_percent("37\n"));
}
void BM_runtime_status_sleeps(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sensors::runtime_status_sleeps("active\n"));
}
// What the search does for every label of every chip.
void BM_hwmon_rule(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sensors::hwmon_rule("k10temp\n", "Tccd1\n"));
}
BENCHMARK(BM_parse_millidegrees);
BENCHMARK(BM_parse_busy_percent);
BENCHMARK(BM_runtime_status_sleeps);
BENCHMARK(BM_hwmon_rule);

} // namespace

BENCHMARK_MAIN();
