#include "platform/windows/memory_use.h"

#include "platform/windows/capacity.h"
#include "platform/user_text.h"

#include <cstdint>
#include <utility>

namespace {

std::uint64_t bytes_of(SIZE_T pages, SIZE_T page_size)
{
    return static_cast<std::uint64_t>(pages) * page_size;
}

class SystemMemoryCalls final : public MemoryCalls {
public:
    bool global_memory_status(MEMORYSTATUSEX& status) override
    {
        return GlobalMemoryStatusEx(&status) != FALSE;
    }

    bool performance_info(PERFORMANCE_INFORMATION& info) override
    {
        return K32GetPerformanceInfo(&info, sizeof(info)) != FALSE;
    }
};

} // namespace

std::unique_ptr<MemoryCalls> make_system_memory_calls()
{
    return std::make_unique<SystemMemoryCalls>();
}

WindowsMemory::WindowsMemory(std::unique_ptr<MemoryCalls> calls)
    : calls_(std::move(calls))
{
}

double WindowsMemory::read_percent()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return 0.0;
    return win_stats::used_percent(status.ullTotalPhys, status.ullAvailPhys);
}

std::optional<MemoryDetails> WindowsMemory::read_details()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!calls_->global_memory_status(status) || status.ullTotalPhys == 0)
        return std::nullopt;
    MemoryDetails details;
    details.used = win_stats::used_bytes(status.ullTotalPhys, status.ullAvailPhys);
    details.total = status.ullTotalPhys;
    details.backing_name = QT_TRANSLATE_NOOP("Card", "Commit");
    // Without the commit charge, RAM is still worth showing: no backing.
    PERFORMANCE_INFORMATION performance{};
    performance.cb = sizeof(performance);
    if (calls_->performance_info(performance)) {
        details.backing_used = bytes_of(performance.CommitTotal, performance.PageSize);
        details.backing_total = bytes_of(performance.CommitLimit, performance.PageSize);
    }
    return details;
}

std::unique_ptr<MemoryReader> make_memory_reader()
{
    return std::make_unique<WindowsMemory>(make_system_memory_calls());
}
