// The cost of the system statistics one tick of the panel reads, on the
// machine the benchmark runs on.
#include "platform/linux/process_list.h"
#include "platform/linux/process_tree.h"
#include "platform/linux/procfs_parsers.h"
#include "platform/linux/sensor_parsers.h"
#include "platform/battery.h"
#include "platform/cpu_load.h"
#include "platform/cpu_temperature.h"
#include "platform/disk_activity.h"
#include "platform/gpu_load.h"
#include "platform/memory_use.h"
#include "platform/network_traffic.h"
#include "platform/system_disk.h"
#include "stats/top_programs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// This machine's readers of the five figures that are on by default.
struct FiveReaders {
    std::unique_ptr<CpuLoadReader> cpu = make_cpu_load_reader();
    std::unique_ptr<MemoryReader> memory = make_memory_reader();
    std::unique_ptr<SystemDiskReader> disk = make_system_disk_reader();
    std::unique_ptr<NetworkReader> network = make_network_reader();
    std::unique_ptr<BatteryReader> battery = make_battery_reader();
};

void BM_tick_of_five_readings(benchmark::State& state)
{
    FiveReaders readers;
    NetCounters counters;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readers.cpu->read_percent());
        benchmark::DoNotOptimize(readers.memory->read_percent());
        benchmark::DoNotOptimize(readers.disk->read_percent());
        benchmark::DoNotOptimize(readers.network->read_counters(counters));
        benchmark::DoNotOptimize(readers.battery->read());
    }
}
BENCHMARK(BM_tick_of_five_readings);

// Each reading alone, to tell which one a slow tick comes from.
template <typename Reader, typename Read>
void run_reading(benchmark::State& state, std::unique_ptr<Reader> reader, Read read)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(read(*reader));
}

void BM_cpu(benchmark::State& state)
{
    run_reading(state, make_cpu_load_reader(), [](CpuLoadReader& r) { return r.read_percent(); });
}
void BM_memory(benchmark::State& state)
{
    run_reading(state, make_memory_reader(), [](MemoryReader& r) { return r.read_percent(); });
}
void BM_disk(benchmark::State& state)
{
    run_reading(state, make_system_disk_reader(),
                [](SystemDiskReader& r) { return r.read_percent(); });
}
void BM_net(benchmark::State& state)
{
    NetCounters counters;
    run_reading(state, make_network_reader(),
                [&counters](NetworkReader& r) { return r.read_counters(counters); });
}
void BM_battery(benchmark::State& state)
{
    run_reading(state, make_battery_reader(), [](BatteryReader& r) { return r.read(); });
}
void BM_disk_activity(benchmark::State& state)
{
    run_reading(state, make_disk_activity_reader(),
                [](DiskActivityReader& r) { return r.read().disks.size(); });
}
BENCHMARK(BM_cpu);
BENCHMARK(BM_memory);
BENCHMARK(BM_disk);
BENCHMARK(BM_net);
BENCHMARK(BM_battery);
BENCHMARK(BM_disk_activity);

// A /proc of 1 000 processes of 50 programs in a temporary directory, gone
// with the benchmark.
class ThousandProcesses {
public:
    ThousandProcesses()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-procs-XXXXXX");
        root = mkdtemp(pattern.data()) ? pattern : std::string();
        process_tree::write_machine(root, 5000, 5000);
        for (std::uint64_t pid = 1000; pid < 2000; ++pid)
            process_tree::write_process(root, pid, "worker",
                                        "/usr/lib/program-" + std::to_string(pid % 50) +
                                            std::string("\0--type=child\0", 14),
                                        pid % 97, pid, 1000 + pid);
    }
    ~ThousandProcesses() { std::filesystem::remove_all(root); }
    ThousandProcesses(const ThousandProcesses&) = delete;
    ThousandProcesses& operator=(const ThousandProcesses&) = delete;

    std::string root;
};

// One reading of the process list as an open card makes it at each tick.
void BM_process_list_1000(benchmark::State& state)
{
    ThousandProcesses tree;
    LinuxProcessList reader(tree.root);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read().count);
}
BENCHMARK(BM_process_list_1000);

// This machine's own /proc, whatever it runs.
void BM_process_list_machine(benchmark::State& state)
{
    const std::unique_ptr<ProcessListReader> reader = make_process_list_reader();
    std::size_t count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = reader->read().count);
    state.counters["processes"] = double(count);
}
BENCHMARK(BM_process_list_machine);

// The same with the shares, grouping and top five the CPU's card shows.
std::string thousand_root;
std::unique_ptr<ProcessListReader> thousand_reader()
{
    return std::make_unique<LinuxProcessList>(thousand_root);
}
void BM_top_programs_1000(benchmark::State& state)
{
    ThousandProcesses tree;
    thousand_root = tree.root;
    TopPrograms top(&thousand_reader);
    for (auto _ : state)
        benchmark::DoNotOptimize(top.busiest(100.0).size());
}
BENCHMARK(BM_top_programs_1000);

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
    run_reading(state, make_cpu_temperature_reader(),
                [](CpuTemperatureReader& r) { return r.read().value; });
}
void BM_gpu_load(benchmark::State& state)
{
    run_reading(state, make_gpu_load_reader(), [](GpuLoadReader& r) { return r.read().value; });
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
