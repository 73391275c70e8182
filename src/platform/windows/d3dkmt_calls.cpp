// gdi32.dll's kernel graphics functions, loaded at run time from the system
// directory only, and the performance counter as the clock.

#include "platform/windows/gpu_load.h"
#include "platform/windows/system_library.h"

namespace {

// Answers the GPU reader's kernel graphics calls from gdi32 and gives it the time. The D3DKMT
// methods share one library object: each resolves its function by name with its own pointer
// member, then passes the caller's structure straight on. A name that does not resolve yields an
// error status, so the reader handles it like a call that failed. The clock needs no library and
// counts in the unit of the engines' running times, which lets the reader divide one by the other.
class SystemGpuCalls final : public GpuCalls {
public:
    d3dkmt::Status enum_adapters2(d3dkmt::EnumAdapters2& request) override
    {
        const auto call = gdi32.resolve(enum_adapters2_, "D3DKMTEnumAdapters2");
        return call != nullptr ? call(&request) : d3dkmt::PROCEDURE_NOT_FOUND;
    }

    d3dkmt::Status query_adapter_info(const d3dkmt::QueryAdapterInfo& request) override
    {
        const auto call = gdi32.resolve(query_adapter_info_, "D3DKMTQueryAdapterInfo");
        return call != nullptr ? call(&request) : d3dkmt::PROCEDURE_NOT_FOUND;
    }

    d3dkmt::Status close_adapter(const d3dkmt::CloseAdapter& request) override
    {
        const auto call = gdi32.resolve(close_adapter_, "D3DKMTCloseAdapter");
        return call != nullptr ? call(&request) : d3dkmt::PROCEDURE_NOT_FOUND;
    }

    d3dkmt::Status query_statistics(d3dkmt::QueryStatistics& request) override
    {
        const auto call = gdi32.resolve(query_statistics_, "D3DKMTQueryStatistics");
        // The system writes its answer into the caller's structure, although the function's type
        // takes a const pointer.
        return call != nullptr ? call(&request) : d3dkmt::PROCEDURE_NOT_FOUND;
    }

    std::optional<std::uint64_t> now() override
    {
        constexpr std::uint64_t PER_SECOND = 10'000'000; // 100 ns
        LARGE_INTEGER frequency{}, counter{};
        // The frequency divides below, so zero must not pass, and a negative value would turn huge
        // as unsigned.
        if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 ||
            !QueryPerformanceCounter(&counter) || counter.QuadPart < 0)
            return std::nullopt;
        // At 3,000,000 ticks a second, 7,500,000 ticks give 20,000,000 for the two whole seconds
        // and 5,000,000 for the rest.
        const auto ticks = static_cast<std::uint64_t>(counter.QuadPart);
        const auto ticks_per_second = static_cast<std::uint64_t>(frequency.QuadPart);
        // In two steps, so that uptimes of years do not overflow.
        return ticks / ticks_per_second * PER_SECOND +
            ticks % ticks_per_second * PER_SECOND / ticks_per_second;
    }

private:
    SystemLibrary gdi32{L"gdi32.dll"};
    d3dkmt::EnumAdapters2Function* enum_adapters2_ = nullptr;
    d3dkmt::QueryAdapterInfoFunction* query_adapter_info_ = nullptr;
    d3dkmt::CloseAdapterFunction* close_adapter_ = nullptr;
    d3dkmt::QueryStatisticsFunction* query_statistics_ = nullptr;
};

} // namespace

std::unique_ptr<GpuCalls> make_system_gpu_calls()
{
    return std::make_unique<SystemGpuCalls>();
}
