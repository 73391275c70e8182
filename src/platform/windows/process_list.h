#pragma once

// The processes on Windows: one NtQuerySystemInformation call gives them
// all, with no handle to any of them and no administrator's rights.

#include "platform/process_list.h"
#include "platform/windows/ntdll.h"
#include "platform/windows/system_library.h"

#include <cstdint>
#include <vector>

class WindowsProcessList final : public ProcessListReader {
public:
    WindowsProcessList() = default;
    const ProcessList& read() override;

private:
    // The answer into `answer_`, grown while the system asks for more room;
    // its size in bytes, 0 when the call fails.
    std::size_t query();

    SystemLibrary ntdll_{L"ntdll.dll"};
    nt::QuerySystemInformationFunction* query_system_information_ = nullptr;
    // Kept from reading to reading; of 8-byte units, as the records align.
    std::vector<std::uint64_t> answer_;
    ProcessList list_;
};
