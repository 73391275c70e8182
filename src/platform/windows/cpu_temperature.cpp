#include "platform/windows/cpu_temperature.h"

#include "platform/sourced_figure.h"
#include "platform/user_text.h"
#include "platform/windows/text_conversion.h"

#include <pdhmsg.h>

#include <algorithm>

namespace {

constexpr const char* READ_FAILED = QT_TRANSLATE_NOOP("Reason", "temperature read failed");
constexpr double ZERO_CELSIUS_IN_KELVIN = 273.15;
// Zones report well above 100 K, which PDH would otherwise cap at 100.
constexpr DWORD FORMAT = PDH_FMT_DOUBLE | PDH_FMT_NOCAP100;

constexpr PDH_STATUS status_of(DWORD code)
{
    return static_cast<PDH_STATUS>(code);
}

constexpr const char* SOURCE_PREFIX = "ACPI thermal zone ";

// Whether a zone has a reading. A zone at 0 K (or below) has no sensor
// behind it.
bool has_reading(const PDH_FMT_COUNTERVALUE& value)
{
    const bool valid =
        value.CStatus == PDH_CSTATUS_VALID_DATA || value.CStatus == PDH_CSTATUS_NEW_DATA;
    return valid && value.doubleValue > 0.0;
}

double celsius_of(const PDH_FMT_COUNTERVALUE& value)
{
    return value.doubleValue - ZERO_CELSIUS_IN_KELVIN;
}

const wchar_t* name_of(const PDH_FMT_COUNTERVALUE_ITEM_W& zone)
{
    return zone.szName != nullptr ? zone.szName : L"";
}

// The hottest of the zones that have a reading (the first of equals), or
// null.
const PDH_FMT_COUNTERVALUE_ITEM_W* hottest_zone(const PDH_FMT_COUNTERVALUE_ITEM_W* zones,
                                                DWORD count)
{
    const PDH_FMT_COUNTERVALUE_ITEM_W* hottest = nullptr;
    for (DWORD i = 0; i < count; ++i) {
        const PDH_FMT_COUNTERVALUE& value = zones[i].FmtValue;
        if (!has_reading(value))
            continue;
        if (hottest == nullptr || value.doubleValue > hottest->FmtValue.doubleValue)
            hottest = &zones[i];
    }
    return hottest;
}

} // namespace

WindowsCpuTemperature::WindowsCpuTemperature(std::unique_ptr<PdhCalls> calls)
    : calls_(std::move(calls))
{
    show_missing(figure_, NO_TEMPERATURE_SENSOR);
}

WindowsCpuTemperature::~WindowsCpuTemperature()
{
    close();
}

const SourcedFigure& WindowsCpuTemperature::read()
{
    DWORD count = 0;
    const Outcome outcome = collect(count);
    const PDH_FMT_COUNTERVALUE_ITEM_W* hottest = hottest_zone(items_.data(), count);
    if (hottest == nullptr) {
        show_missing(figure_, outcome == Outcome::failed ? READ_FAILED : NO_TEMPERATURE_SENSOR);
        return figure_;
    }
    remember_zone(name_of(*hottest));
    show_value(figure_, celsius_of(hottest->FmtValue), zone_source_);
    return figure_;
}

void WindowsCpuTemperature::read_candidates(Candidates& zones)
{
    DWORD count = 0;
    (void)collect(count);
    const PDH_FMT_COUNTERVALUE_ITEM_W* hottest = hottest_zone(items_.data(), count);
    zones.all.resize(count);
    zones.chosen.reset();
    for (DWORD i = 0; i < count; ++i) {
        const PDH_FMT_COUNTERVALUE_ITEM_W& zone = items_[i];
        Candidate& candidate = zones.all[i];
        candidate.name.assign(SOURCE_PREFIX).append(win_text::utf8_of(name_of(zone)));
        candidate.value.reset();
        if (has_reading(zone.FmtValue))
            candidate.value = celsius_of(zone.FmtValue);
        if (&zone == hottest)
            zones.chosen = i;
    }
}

bool WindowsCpuTemperature::open()
{
    const wchar_t* const path = COUNTER_PATH;
    query_ = open_pdh_query(*calls_, &path, &counter_, 1);
    if (query_ == nullptr)
        counter_ = nullptr;
    return query_ != nullptr;
}

void WindowsCpuTemperature::close()
{
    close_pdh_query(*calls_, query_);
    counter_ = nullptr;
}

// The zones into `items_` and their number into `count`, which is 0 unless
// the outcome is a reading. The query is opened when it is time to look for
// it, and closed after a failed read so that the next reading opens it
// again.
WindowsCpuTemperature::Outcome WindowsCpuTemperature::collect(DWORD& count)
{
    count = 0;
    if (!pacing_.found_or_searched(query_ != nullptr, [this] { return open(); }))
        return Outcome::no_zone;
    const Outcome outcome = fetch_outcome(count);
    if (outcome != Outcome::reading)
        count = 0;
    if (outcome == Outcome::failed) {
        close();
        pacing_.search_at_once();
    }
    return outcome;
}

WindowsCpuTemperature::Outcome WindowsCpuTemperature::fetch_outcome(DWORD& count)
{
    if (calls_->collect_query_data(query_) != ERROR_SUCCESS)
        return Outcome::failed;
    const PDH_STATUS status = fetch_zones(count);
    if (status == status_of(PDH_CSTATUS_NO_INSTANCE) || status == status_of(PDH_NO_DATA))
        return Outcome::no_zone;
    return status == ERROR_SUCCESS ? Outcome::reading : Outcome::failed;
}

// The zones into `items_`, which grows when PDH asks for more room: once
// for the first reading, and again only when zones appear.
PDH_STATUS WindowsCpuTemperature::fetch_zones(DWORD& count)
{
    PDH_STATUS status = status_of(PDH_MORE_DATA);
    for (int attempt = 0; attempt < 2 && status == status_of(PDH_MORE_DATA); ++attempt) {
        DWORD size = static_cast<DWORD>(items_.size() * sizeof(items_[0]));
        count = 0;
        status = calls_->get_formatted_counter_array(counter_, FORMAT, size, count,
                                                     items_.empty() ? nullptr : items_.data());
        if (status == status_of(PDH_MORE_DATA))
            items_.resize(size / sizeof(items_[0]) + 1);
    }
    count = std::min<DWORD>(count, static_cast<DWORD>(items_.size()));
    return status;
}

void WindowsCpuTemperature::remember_zone(const wchar_t* name)
{
    if (zone_name_ == name && !zone_source_.empty())
        return;
    zone_name_ = name;
    zone_source_ = SOURCE_PREFIX + win_text::utf8_of(name);
}

std::unique_ptr<CpuTemperatureReader> make_cpu_temperature_reader()
{
    return std::make_unique<WindowsCpuTemperature>(make_system_pdh_calls());
}
