#pragma once

// The native status codes, and the one part of ntdll's system information
// call that the details reader uses: each logical processor's times. winternl.h would bring the
// rest of the native interface with it, so this is a declaration of our own with Windows' layout:
// the names in the comments are Windows' own, and the static_asserts pin the size and offsets that
// the system writes.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>

namespace nt {

// NTSTATUS: negative for an error.
using Status = LONG;
constexpr Status INFO_LENGTH_MISMATCH = static_cast<Status>(0xC0000004L);
constexpr Status PROCEDURE_NOT_FOUND = static_cast<Status>(0xC000007AL);

inline bool succeeded(Status status)
{
    return status >= 0;
}

// SystemProcessorPerformanceInformation, of SYSTEM_INFORMATION_CLASS
constexpr ULONG PROCESSOR_PERFORMANCE_INFORMATION = 8;

// SYSTEM_PROCESSOR_PERFORMANCE_INFORMATION, one per logical processor, its
// times in 100 ns since boot. The kernel time includes the idle time.
struct ProcessorPerformance {
    LARGE_INTEGER idle_time;
    LARGE_INTEGER kernel_time;
    LARGE_INTEGER user_time;
    LARGE_INTEGER dpc_time;
    LARGE_INTEGER interrupt_time;
    ULONG interrupt_count;
};

static_assert(sizeof(ProcessorPerformance) == 48);
static_assert(offsetof(ProcessorPerformance, kernel_time) == 8 &&
              offsetof(ProcessorPerformance, user_time) == 16 &&
              offsetof(ProcessorPerformance, interrupt_count) == 40);

// NtQuerySystemInformation: the information class, the room for the answer
// and its size in bytes, and the bytes written (or, when the room is short,
// needed).
using QuerySystemInformationFunction = Status WINAPI(ULONG, void*, ULONG, ULONG*);

} // namespace nt
