#include "stats/top_programs.h"

#include "platform/counter_growth.h"

#include <algorithm>
#include <numeric>

namespace {

bool busier(const ProgramFigures& a, const ProgramFigures& b)
{
    if (a.cpu_percent != b.cpu_percent)
        return a.cpu_percent > b.cpu_percent;
    if (a.resident_bytes != b.resident_bytes)
        return a.resident_bytes > b.resident_bytes;
    return a.name < b.name;
}

bool larger(const ProgramFigures& a, const ProgramFigures& b)
{
    if (a.resident_bytes != b.resident_bytes)
        return a.resident_bytes > b.resident_bytes;
    return a.name < b.name;
}

template <class Entry>
bool by_pid(const Entry& a, const Entry& b)
{
    return a.pid < b.pid;
}

} // namespace

TopPrograms::TopPrograms(ReaderMaker make_reader)
    : make_reader(make_reader)
{
}

void TopPrograms::restart()
{
    has_baseline = false;
}

const ProcessList& TopPrograms::read()
{
    if (!reader)
        reader = make_reader();
    const ProcessList& list = reader->read();
    measure(list);
    group(list);
    return list;
}

// Each process's time since the baseline into `cpu_deltas`; the list
// becomes the next baseline.
void TopPrograms::measure(const ProcessList& list)
{
    cpu_deltas.assign(list.count, 0);
    next_baseline.clear();
    machine_delta =
        has_baseline ? counter_growth(baseline_machine, list.machine_time) : std::uint64_t{0};
    for (std::size_t i = 0; i < list.count; ++i) {
        const ProcessRecord& process = list.processes[i];
        next_baseline.push_back({process.pid, process.start_time, process.cpu_time});
        const auto found = std::lower_bound(baseline.begin(), baseline.end(), next_baseline.back(),
                                            by_pid<Baseline>);
        if (has_baseline && found != baseline.end() && found->pid == process.pid &&
            found->start_time == process.start_time)
            cpu_deltas[i] = counter_growth(found->cpu_time, process.cpu_time);
    }
    std::sort(next_baseline.begin(), next_baseline.end(), by_pid<Baseline>);
    std::swap(baseline, next_baseline);
    baseline_machine = list.machine_time;
    has_baseline = true;
}

// The processes by name, each run of one name a program; the rooms are
// kept from reading to reading.
void TopPrograms::group(const ProcessList& list)
{
    by_name.resize(list.count);
    std::iota(by_name.begin(), by_name.end(), std::size_t{0});
    std::sort(by_name.begin(), by_name.end(), [&list](std::size_t a, std::size_t b) {
        return list.processes[a].name < list.processes[b].name;
    });
    grouped = 0;
    for (const std::size_t i : by_name) {
        const ProcessRecord& process = list.processes[i];
        if (grouped == 0 || groups[grouped - 1].name != process.name) {
            if (grouped == groups.size())
                groups.emplace_back();
            ProgramFigures& program = groups[grouped++];
            program.name.assign(process.name);
            program.processes = 0;
            program.cpu_percent = 0.0;
            program.resident_bytes = 0;
        }
        ProgramFigures& program = groups[grouped - 1];
        ++program.processes;
        program.resident_bytes += process.resident_bytes;
        if (machine_delta > 0)
            program.cpu_percent += 100.0 * double(cpu_deltas[i]) / double(machine_delta);
    }
}

const std::vector<ProgramFigures>& TopPrograms::busiest(double ceiling_percent)
{
    read();
    // The processes' times and the machine's are read a moment apart, and
    // its figure over a while a little other than theirs: the shares are
    // scaled down, all alike, to stay within it.
    const double ceiling = std::clamp(ceiling_percent, 0.0, 100.0);
    const auto end = groups.begin() + std::ptrdiff_t(grouped);
    const double total =
        std::accumulate(groups.begin(), end, 0.0, [](double sum, const ProgramFigures& program) {
            return sum + program.cpu_percent;
        });
    if (total > ceiling)
        std::for_each(groups.begin(), end, [scale = ceiling / total](ProgramFigures& program) {
            program.cpu_percent *= scale;
        });
    keep_top(&busier);
    return top;
}

const std::vector<ProgramFigures>& TopPrograms::largest()
{
    read();
    keep_top(&larger);
    return top;
}

void TopPrograms::keep_top(bool (*before)(const ProgramFigures&, const ProgramFigures&))
{
    const std::size_t kept = std::min(SHOWN, grouped);
    const auto first = groups.begin();
    std::partial_sort(first, first + std::ptrdiff_t(kept), first + std::ptrdiff_t(grouped), before);
    top.resize(kept);
    std::copy(first, first + std::ptrdiff_t(kept), top.begin());
}
