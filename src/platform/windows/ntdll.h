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

// SystemProcessInformation, of SYSTEM_INFORMATION_CLASS
constexpr ULONG PROCESS_INFORMATION = 5;

// UNICODE_STRING: `length` and `room` in bytes; the text need not end in a
// NUL.
struct CountedText {
    USHORT length;
    USHORT room;
    const wchar_t* text;
};

// The head of SYSTEM_PROCESS_INFORMATION, as far as the working set: one
// per process, each `next_offset` bytes after the one before (0 for the
// last), its threads' records after it. Times in 100 ns; the image name
// points into the same answer.
struct ProcessInformation {
    ULONG next_offset; // NextEntryOffset
    ULONG thread_count; // NumberOfThreads
    LARGE_INTEGER private_bytes; // WorkingSetPrivateSize
    ULONG hard_fault_count;
    ULONG thread_count_high_watermark;
    ULONGLONG cycle_time;
    LARGE_INTEGER create_time;
    LARGE_INTEGER user_time;
    LARGE_INTEGER kernel_time;
    CountedText image_name;
    LONG base_priority;
    HANDLE process_id; // UniqueProcessId
    HANDLE parent_id;
    ULONG handle_count;
    ULONG session_id;
    ULONG_PTR process_key;
    SIZE_T peak_virtual_size;
    SIZE_T virtual_size;
    ULONG page_fault_count;
    SIZE_T peak_working_set_size;
    SIZE_T working_set_size; // WorkingSetSize
};

static_assert(offsetof(ProcessInformation, create_time) == 32 &&
              offsetof(ProcessInformation, kernel_time) == 48 &&
              offsetof(ProcessInformation, image_name) == 56);
static_assert(sizeof(void*) != 8 ||
              (offsetof(ProcessInformation, process_id) == 80 &&
               offsetof(ProcessInformation, working_set_size) == 144 &&
               sizeof(ProcessInformation) == 152));

// NtQuerySystemInformation: the information class, the room for the answer
// and its size in bytes, and the bytes written (or, when the room is short,
// needed).
using QuerySystemInformationFunction = Status WINAPI(ULONG, void*, ULONG, ULONG*);

} // namespace nt
