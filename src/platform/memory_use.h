#pragma once

#include "platform/figure_reader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

// The memory in use. Every reading returns at once.
class MemoryReader : public FigureReader {
public:
    // Share of RAM in use, 0 to 100; 0 when the system gives none.
    virtual double read_percent() = 0;
    virtual std::optional<MemoryDetails> read_details() = 0;
};

std::unique_ptr<MemoryReader> make_memory_reader();
