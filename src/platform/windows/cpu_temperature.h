#pragma once

// The CPU temperature on Windows without any driver: the ACPI thermal zones
// that Windows publishes as performance counters, which any user may read.
// ACPI zones are often not the CPU itself, so the reading names its zone.

#include "platform/cpu_temperature.h"
#include "platform/search_pacing.h"

#include "platform/windows/pdh_calls.h"

#include <memory>
#include <string>
#include <vector>

// The hottest thermal zone in degrees Celsius, its source "ACPI thermal zone"
// and the zone's instance name.
class WindowsCpuTemperature final : public CpuTemperatureReader {
public:
    // The English path: PDH finds the counter by it on a Windows in any
    // language, where the local names are translated.
    static constexpr const wchar_t* COUNTER_PATH = L"\\Thermal Zone Information(*)\\Temperature";

    explicit WindowsCpuTemperature(std::unique_ptr<PdhCalls> calls);
    ~WindowsCpuTemperature() override;
    WindowsCpuTemperature(const WindowsCpuTemperature&) = delete;
    WindowsCpuTemperature& operator=(const WindowsCpuTemperature&) = delete;

    // The first reading opens the counter query, which then stays open; a
    // read that fails closes it, and the next reading opens it again.
    const SourcedFigure& read() override;

    // Every zone, none where it has no valid reading; no zones when the
    // read fails.
    void read_candidates(Candidates& zones) override;

private:
    enum class Outcome { reading, no_zone, failed };

    bool open();
    void close();
    Outcome collect(DWORD& count);
    Outcome fetch_outcome(DWORD& count);
    PDH_STATUS fetch_zones(DWORD& count);
    void remember_zone(const wchar_t* name);

    std::unique_ptr<PdhCalls> calls_;
    PDH_HQUERY query_ = nullptr;
    PDH_HCOUNTER counter_ = nullptr;
    // The counter array's room, kept from reading to reading; PDH puts the
    // zones' names after the items.
    std::vector<PDH_FMT_COUNTERVALUE_ITEM_W> items_;
    std::wstring zone_name_;
    std::string zone_source_;
    SearchPacing pacing_;
    SourcedFigure figure_;
};
