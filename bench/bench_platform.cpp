// The cost of the system statistics one tick of the panel reads, on the
// machine the benchmark runs on.
#include "platform/procfs_parsers.h"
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

} // namespace

BENCHMARK_MAIN();
