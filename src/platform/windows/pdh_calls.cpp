// pdh.dll, loaded at run time from the system directory only.

#include "platform/windows/pdh_calls.h"

#include "platform/windows/system_library.h"

namespace {

// What a call answers when pdh.dll or one of its functions is missing.
constexpr PDH_STATUS NO_FUNCTION = static_cast<PDH_STATUS>(ERROR_PROC_NOT_FOUND);

class SystemPdhCalls final : public PdhCalls {
public:
    PDH_STATUS open_query(PDH_HQUERY& query) override
    {
        const auto call = pdh.resolve(open_query_, "PdhOpenQueryW");
        return call != nullptr ? call(nullptr, 0, &query) : NO_FUNCTION;
    }

    PDH_STATUS add_english_counter(PDH_HQUERY query, const wchar_t* path,
                                   PDH_HCOUNTER& counter) override
    {
        const auto call = pdh.resolve(add_english_counter_, "PdhAddEnglishCounterW");
        return call != nullptr ? call(query, path, 0, &counter) : NO_FUNCTION;
    }

    PDH_STATUS collect_query_data(PDH_HQUERY query) override
    {
        const auto call = pdh.resolve(collect_query_data_, "PdhCollectQueryData");
        return call != nullptr ? call(query) : NO_FUNCTION;
    }

    PDH_STATUS get_formatted_counter_array(PDH_HCOUNTER counter, DWORD format, DWORD& buffer_size,
                                           DWORD& item_count,
                                           PDH_FMT_COUNTERVALUE_ITEM_W* items) override
    {
        const auto call = pdh.resolve(get_formatted_counter_array_, "PdhGetFormattedCounterArrayW");
        return call != nullptr ? call(counter, format, &buffer_size, &item_count, items)
                               : NO_FUNCTION;
    }

    PDH_STATUS close_query(PDH_HQUERY query) override
    {
        const auto call = pdh.resolve(close_query_, "PdhCloseQuery");
        return call != nullptr ? call(query) : NO_FUNCTION;
    }

private:
    SystemLibrary pdh{L"pdh.dll"};
    decltype(PdhOpenQueryW)* open_query_ = nullptr;
    decltype(PdhAddEnglishCounterW)* add_english_counter_ = nullptr;
    decltype(PdhCollectQueryData)* collect_query_data_ = nullptr;
    decltype(PdhGetFormattedCounterArrayW)* get_formatted_counter_array_ = nullptr;
    decltype(PdhCloseQuery)* close_query_ = nullptr;
};

} // namespace

std::unique_ptr<PdhCalls> make_system_pdh_calls()
{
    return std::make_unique<SystemPdhCalls>();
}

PDH_HQUERY open_pdh_query(PdhCalls& calls, const wchar_t* const* paths, PDH_HCOUNTER* counters,
                          std::size_t count)
{
    PDH_HQUERY query = nullptr;
    if (calls.open_query(query) != ERROR_SUCCESS || query == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (calls.add_english_counter(query, paths[i], counters[i]) != ERROR_SUCCESS) {
            close_pdh_query(calls, query);
            return nullptr;
        }
    }
    return query;
}

void close_pdh_query(PdhCalls& calls, PDH_HQUERY& query)
{
    if (query == nullptr)
        return;
    // A query that does not close has nothing of ours left to free.
    (void)calls.close_query(query);
    query = nullptr;
}
