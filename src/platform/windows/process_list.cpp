#include "platform/windows/process_list.h"

#include "platform/windows/process_records.h"

#include <algorithm>
#include <climits>

namespace {

// Processes come between two calls: a few more tries with the room asked
// for and some to spare.
constexpr int QUERY_ATTEMPTS = 4;
constexpr std::size_t FIRST_ROOM = std::size_t{256} * 1024;

std::uint64_t ticks_of(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

const ProcessList& WindowsProcessList::read()
{
    const std::size_t size = query();
    walk_process_records(reinterpret_cast<const unsigned char*>(answer_.data()), size, list_);
    FILETIME idle{}, kernel{}, user{};
    list_.machine_time = 0;
    list_.machine_idle = 0;
    if (GetSystemTimes(&idle, &kernel, &user)) {
        // The kernel time includes the idle time.
        list_.machine_time = ticks_of(kernel) + ticks_of(user);
        list_.machine_idle = ticks_of(idle);
    }
    return list_;
}

std::size_t WindowsProcessList::query()
{
    constexpr std::size_t UNIT = sizeof(std::uint64_t);
    const auto call = ntdll_.resolve(query_system_information_, "NtQuerySystemInformation");
    if (call == nullptr)
        return 0;
    if (answer_.empty())
        answer_.resize(FIRST_ROOM / UNIT);
    for (int attempt = 0; attempt < QUERY_ATTEMPTS; ++attempt) {
        const std::size_t room = answer_.size() * UNIT;
        if (room > ULONG_MAX)
            return 0;
        ULONG returned = 0;
        const nt::Status status =
            call(nt::PROCESS_INFORMATION, answer_.data(), static_cast<ULONG>(room), &returned);
        if (nt::succeeded(status))
            return std::min<std::size_t>(returned, room);
        if (status != nt::INFO_LENGTH_MISMATCH)
            return 0;
        const std::size_t asked = static_cast<std::size_t>(returned) + returned / 4;
        answer_.resize(std::max(asked / UNIT + 1, 2 * answer_.size()));
    }
    return 0;
}

std::unique_ptr<ProcessListReader> make_process_list_reader()
{
    return std::make_unique<WindowsProcessList>();
}
