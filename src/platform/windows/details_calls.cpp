// The details' system calls: ntdll.dll and powrprof.dll loaded at run time
// from the system directory only, the rest from kernel32.

#include "platform/windows/details_reader.h"
#include "platform/windows/system_library.h"
#include "platform/windows/text_conversion.h"

#include <powrprof.h>

namespace {

// Fetches the raw figures that the details reader interprets, leaving retries, fallbacks and unit
// conversions to it. The two native functions are resolved by name from their libraries and answer
// a status, while the Win32 calls are made directly and their failures become false, zero or an
// absent value. Paths and labels cross this boundary as UTF-8.
class SystemDetailsCalls final : public DetailsCalls {
public:
    nt::Status query_processor_performance(nt::ProcessorPerformance* entries, ULONG size,
                                           ULONG& returned) override
    {
        const auto call = ntdll.resolve(query_system_information_, "NtQuerySystemInformation");
        // `returned` matters on failure too: when the room is short, the reader sizes its next
        // attempt by it. A missing function gives a different error, which ends the attempts at
        // once.
        return call != nullptr
            ? call(nt::PROCESSOR_PERFORMANCE_INFORMATION, entries, size, &returned)
            : nt::PROCEDURE_NOT_FOUND;
    }

    DWORD active_processor_count() override
    {
        // Counts across groups, as one group holds at most 64 processors. The reader takes this
        // only as its first guess at the room.
        return GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    }

    bool global_memory_status(MEMORYSTATUSEX& status) override
    {
        // The caller must have set dwLength, or Windows rejects the structure.
        return GlobalMemoryStatusEx(&status) != FALSE;
    }

    bool performance_info(PERFORMANCE_INFORMATION& info) override
    {
        return K32GetPerformanceInfo(&info, sizeof(info)) != FALSE;
    }

    std::optional<DiskSpace> disk_space(const std::string& root) override
    {
        return read_disk_space(root);
    }

    std::optional<std::string> volume_label(const std::string& root) override
    {
        const std::optional<std::wstring> wide_root = win_text::utf8_to_wide(root);
        if (!wide_root || wide_root->empty())
            return std::nullopt;
        wchar_t label[MAX_PATH + 1] = {};
        // The root needs its trailing backslash, as in C:\, and the size counts characters,
        // including the terminator.
        if (!GetVolumeInformationW(wide_root->c_str(), label, MAX_PATH + 1, nullptr, nullptr,
                                   nullptr, nullptr, 0))
            return std::nullopt;
        label[MAX_PATH] = L'\0';
        return win_text::utf8_of(label);
    }

    nt::Status battery_state(SYSTEM_BATTERY_STATE& state) override
    {
        const auto call = powrprof.resolve(call_nt_power_information_, "CallNtPowerInformation");
        // This query takes no input, hence the null pointer and zero size.
        return call != nullptr ? call(SystemBatteryState, nullptr, 0, &state, sizeof(state))
                               : nt::PROCEDURE_NOT_FOUND;
    }

private:
    SystemLibrary ntdll{L"ntdll.dll"};
    SystemLibrary powrprof{L"powrprof.dll"};
    nt::QuerySystemInformationFunction* query_system_information_ = nullptr;
    decltype(CallNtPowerInformation)* call_nt_power_information_ = nullptr;
};

} // namespace

std::unique_ptr<DetailsCalls> make_system_details_calls()
{
    return std::make_unique<SystemDetailsCalls>();
}
