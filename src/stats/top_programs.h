#pragma once

#include "platform/process_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One program's processes, grouped under its name.
struct ProgramFigures {
    std::string name;
    int processes = 0;
    // Share of the whole machine's processor time since the previous
    // reading, 0 to 100.
    double cpu_percent = 0.0;
    std::uint64_t resident_bytes = 0;
};

// The programs that use the most of the machine, from readings of its
// process list while a card shows them. A process's share is its
// processor time since the previous reading over all processors' time in
// that while; one that is new since then (a pid given to a new process
// included, told by its start time) counts from its second reading, so
// that nothing it did before shows as a spike; one that exited is gone.
class TopPrograms {
public:
    static constexpr std::size_t SHOWN = 5;
    using ReaderMaker = std::unique_ptr<ProcessListReader> (*)();

    // The reader is made at the first reading, so that a card never opened
    // costs nothing.
    explicit TopPrograms(ReaderMaker make_reader);

    // A card opens: the next reading is only a baseline.
    void restart();
    // The SHOWN programs with the largest processor share since the
    // previous reading, largest first. The shares add up to no more than
    // `ceiling_percent`, the machine's figure over the same while.
    const std::vector<ProgramFigures>& busiest(double ceiling_percent);
    // Whether the last reading measured the shares: not when it was the
    // first since a restart, nor when no processor time passed.
    bool measured() const { return machine_delta > 0; }
    // The SHOWN programs holding the most memory, largest first.
    const std::vector<ProgramFigures>& largest();

private:
    struct Baseline {
        std::uint64_t pid;
        std::uint64_t start_time;
        std::uint64_t cpu_time;
    };

    const ProcessList& read();
    void measure(const ProcessList& list);
    void group(const ProcessList& list);
    void keep_top(bool (*before)(const ProgramFigures&, const ProgramFigures&));

    ReaderMaker make_reader;
    std::unique_ptr<ProcessListReader> reader;
    std::vector<Baseline> baseline;
    std::vector<Baseline> next_baseline;
    std::uint64_t baseline_machine = 0;
    bool has_baseline = false;
    // Each process's processor time since the previous reading, by its
    // place in the list.
    std::vector<std::uint64_t> cpu_deltas;
    std::uint64_t machine_delta = 0;
    std::vector<std::size_t> by_name;
    // The first `grouped` are this reading's programs.
    std::vector<ProgramFigures> groups;
    std::size_t grouped = 0;
    std::vector<ProgramFigures> top;
};
