#pragma once

#include "platform/memory_use.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <psapi.h>

#include <memory>

// The system calls behind the memory's card, each named after its
// function, so that tests can answer them.
class MemoryCalls {
public:
    virtual ~MemoryCalls() = default;
    virtual bool global_memory_status(MEMORYSTATUSEX& status) = 0;
    virtual bool performance_info(PERFORMANCE_INFORMATION& info) = 0;
};

std::unique_ptr<MemoryCalls> make_system_memory_calls();

class WindowsMemory final : public MemoryReader {
public:
    explicit WindowsMemory(std::unique_ptr<MemoryCalls> calls);

    double read_percent() override;
    // The commit charge and its limit back RAM.
    std::optional<MemoryDetails> read_details() override;

private:
    std::unique_ptr<MemoryCalls> calls_;
};
