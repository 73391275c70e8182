#pragma once

// The performance counter library as the Windows readers use it: its calls
// behind an interface that tests can answer, and the query's opening and
// closing written once.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <pdh.h>

#include <cstddef>
#include <memory>

// The performance counter calls that the readers make, each named after
// its PDH function.
class PdhCalls {
public:
    virtual ~PdhCalls() = default;
    virtual PDH_STATUS open_query(PDH_HQUERY& query) = 0;
    virtual PDH_STATUS add_english_counter(PDH_HQUERY query, const wchar_t* path,
                                           PDH_HCOUNTER& counter) = 0;
    virtual PDH_STATUS collect_query_data(PDH_HQUERY query) = 0;
    virtual PDH_STATUS get_formatted_counter_array(PDH_HCOUNTER counter, DWORD format,
                                                   DWORD& buffer_size, DWORD& item_count,
                                                   PDH_FMT_COUNTERVALUE_ITEM_W* items) = 0;
    virtual PDH_STATUS close_query(PDH_HQUERY query) = 0;
};

// pdh.dll's functions, loaded from the system directory on first use.
std::unique_ptr<PdhCalls> make_system_pdh_calls();

// A new query with one counter for each of the `count` English `paths`,
// into `counters`; none when the query does not open or a counter does
// not add, and then the query is closed again.
PDH_HQUERY open_pdh_query(PdhCalls& calls, const wchar_t* const* paths, PDH_HCOUNTER* counters,
                          std::size_t count);

// Closes an open query and forgets it.
void close_pdh_query(PdhCalls& calls, PDH_HQUERY& query);
