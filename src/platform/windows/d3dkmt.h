#pragma once

// The few parts of Windows' kernel graphics interface (gdi32's D3DKMT*
// functions) that the GPU reader uses. mingw-w64 ships no d3dkmthk.h, so
// these are declarations of our own with Windows' layout: the names in the
// comments are Windows' own, and the static_asserts below pin every size and
// offset that the system reads or writes, for 64-bit and 32-bit builds.

#include "platform/windows/ntdll.h"

#include <cstddef>

namespace d3dkmt {

// The functions answer an NTSTATUS.
using Status = nt::Status;
using nt::PROCEDURE_NOT_FOUND;
using nt::succeeded;

// D3DKMT_HANDLE
using Handle = UINT;

// D3DKMT_ADAPTERINFO
struct AdapterInfo {
    Handle adapter;
    LUID luid;
    ULONG source_count;
    BOOL precise_present_regions_preferred;
};

// D3DKMT_ENUMADAPTERS2: with no array, the call only counts the adapters.
struct EnumAdapters2 {
    ULONG adapter_count;
    AdapterInfo* adapters;
};

// D3DKMT_CLOSEADAPTER
struct CloseAdapter {
    Handle adapter;
};

// KMTQAITYPE_ADAPTERREGISTRYINFO, of KMTQUERYADAPTERINFOTYPE
constexpr UINT ADAPTER_REGISTRY_INFO = 8;

// D3DKMT_QUERYADAPTERINFO
struct QueryAdapterInfo {
    Handle adapter;
    UINT type;
    void* data;
    UINT data_size;
};

// D3DKMT_ADAPTERREGISTRYINFO
struct AdapterRegistryInfo {
    WCHAR adapter_string[MAX_PATH];
    WCHAR bios_string[MAX_PATH];
    WCHAR dac_type[MAX_PATH];
    WCHAR chip_type[MAX_PATH];
};

// D3DKMT_QUERYSTATISTICS_ADAPTER and _NODE, of D3DKMT_QUERYSTATISTICS_TYPE
constexpr UINT STATISTICS_ADAPTER = 0;
constexpr UINT STATISTICS_NODE = 5;

// The size of D3DKMT_QUERYSTATISTICS_RESULT, a union whose largest member is
// D3DKMT_QUERYSTATISTICS_ADAPTER_INFORMATION.
constexpr std::size_t STATISTICS_RESULT_SIZE = 776;

// D3DKMT_QUERYSTATISTICS. Of its union of results only the two fields read
// here have names; the rest is room that the system may fill.
struct QueryStatistics {
    UINT type;
    LUID adapter_luid;
    HANDLE process;
    union Result {
        // The start of D3DKMT_QUERYSTATISTICS_ADAPTER_INFORMATION.
        struct Adapter {
            ULONG segment_count;
            ULONG node_count;
        } adapter;
        // The start of D3DKMT_QUERYSTATISTICS_NODE_INFORMATION: its global
        // information's running time, in 100 ns.
        struct Node {
            LARGE_INTEGER running_time;
        } node;
        unsigned char room[STATISTICS_RESULT_SIZE];
    } result;
    // D3DKMT_QUERYSTATISTICS_QUERY_NODE and the other queries of the union.
    union Query {
        ULONG node_id;
        unsigned char room[4];
    } query;
};

constexpr bool WIDE_POINTERS = sizeof(void*) == 8;

static_assert(sizeof(AdapterInfo) == 20 && offsetof(AdapterInfo, luid) == 4 &&
              offsetof(AdapterInfo, source_count) == 12);
static_assert(sizeof(EnumAdapters2) == (WIDE_POINTERS ? 16 : 8) &&
              offsetof(EnumAdapters2, adapters) == (WIDE_POINTERS ? 8 : 4));
static_assert(sizeof(CloseAdapter) == 4);
static_assert(sizeof(QueryAdapterInfo) == (WIDE_POINTERS ? 24 : 16) &&
              offsetof(QueryAdapterInfo, type) == 4 && offsetof(QueryAdapterInfo, data) == 8 &&
              offsetof(QueryAdapterInfo, data_size) == (WIDE_POINTERS ? 16 : 12));
static_assert(sizeof(AdapterRegistryInfo) == 4 * MAX_PATH * sizeof(WCHAR));
static_assert(sizeof(QueryStatistics) == (WIDE_POINTERS ? 0x328 : 0x320));
static_assert(offsetof(QueryStatistics, adapter_luid) == 4);
static_assert(offsetof(QueryStatistics, process) == (WIDE_POINTERS ? 16 : 12));
static_assert(offsetof(QueryStatistics, result) == (WIDE_POINTERS ? 24 : 16));
static_assert(offsetof(QueryStatistics, query) == (WIDE_POINTERS ? 800 : 792));
static_assert(sizeof(QueryStatistics::Result) == STATISTICS_RESULT_SIZE);
static_assert(offsetof(QueryStatistics::Result::Adapter, node_count) == 4);
static_assert(offsetof(QueryStatistics::Result::Node, running_time) == 0);

// The gdi32 functions, by the names D3DKMTEnumAdapters2 (Windows 10 and
// later), D3DKMTQueryAdapterInfo, D3DKMTCloseAdapter, D3DKMTQueryStatistics.
using EnumAdapters2Function = Status WINAPI(EnumAdapters2*);
using QueryAdapterInfoFunction = Status WINAPI(const QueryAdapterInfo*);
using CloseAdapterFunction = Status WINAPI(const CloseAdapter*);
using QueryStatisticsFunction = Status WINAPI(const QueryStatistics*);

} // namespace d3dkmt
