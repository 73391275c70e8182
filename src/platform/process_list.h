#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One running process as the system keeps it.
struct ProcessRecord {
    std::uint64_t pid = 0;
    // When it started, in the system's own unit: a pid given to a new
    // process carries another start time.
    std::uint64_t start_time = 0;
    // Processor time it has used since it started, in the unit of
    // ProcessList::machine_time.
    std::uint64_t cpu_time = 0;
    // Memory it holds in RAM, in bytes, as the system's own task list
    // shows it.
    std::uint64_t resident_bytes = 0;
    // The program's own name, as UTF-8 the system gave (any bytes at all:
    // any user can name a process).
    std::string name;
};

// The machine's processes at one moment.
struct ProcessList {
    // The first `count` are this reading's; the room past them is kept
    // for the next, names and all, so that a reading allocates nothing
    // once it has grown to the machine's process count.
    std::vector<ProcessRecord> processes;
    std::size_t count = 0;
    // All processors' time since boot, summed over them, and its idle
    // part: what a process's time is a share of.
    std::uint64_t machine_time = 0;
    std::uint64_t machine_idle = 0;
};

// Reads the process list while a card that shows it is open: never at a
// tick otherwise.
class ProcessListReader {
public:
    virtual ~ProcessListReader() = default;
    // The processes now, refreshed in place by the next call; an empty list
    // when the system gives none.
    virtual const ProcessList& read() = 0;

protected:
    ProcessListReader() = default;
    ProcessListReader(const ProcessListReader&) = default;
    ProcessListReader& operator=(const ProcessListReader&) = default;
};

std::unique_ptr<ProcessListReader> make_process_list_reader();
