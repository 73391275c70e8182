#include "platform/windows_thermal.h"

#include "platform/windows_text.h"

#include <pdhmsg.h>

#include <algorithm>

namespace {

constexpr const char* NO_ZONE = "no temperature sensor found";
constexpr const char* READ_FAILED = "temperature read failed";
constexpr double ZERO_CELSIUS_IN_KELVIN = 273.15;
// Zones report well above 100 K, which PDH would otherwise cap at 100.
constexpr DWORD FORMAT = PDH_FMT_DOUBLE | PDH_FMT_NOCAP100;

constexpr PDH_STATUS status_of(DWORD code)
{
    return static_cast<PDH_STATUS>(code);
}

bool is_valid(const PDH_FMT_COUNTERVALUE& value)
{
    return value.CStatus == PDH_CSTATUS_VALID_DATA || value.CStatus == PDH_CSTATUS_NEW_DATA;
}

// The hottest of the zones that have a reading, or null. A zone at 0 K (or
// below) has no sensor behind it.
const PDH_FMT_COUNTERVALUE_ITEM_W* hottest_zone(const PDH_FMT_COUNTERVALUE_ITEM_W* zones,
                                                DWORD count)
{
    const PDH_FMT_COUNTERVALUE_ITEM_W* hottest = nullptr;
    for (DWORD i = 0; i < count; ++i) {
        const PDH_FMT_COUNTERVALUE& value = zones[i].FmtValue;
        if (!is_valid(value) || !(value.doubleValue > 0.0))
            continue;
        if (hottest == nullptr || value.doubleValue > hottest->FmtValue.doubleValue)
            hottest = &zones[i];
    }
    return hottest;
}

} // namespace

ThermalZoneReader::ThermalZoneReader(std::unique_ptr<PdhCalls> calls)
    : calls_(std::move(calls))
{
    win_sensors::show_missing(figure_, NO_ZONE);
}

ThermalZoneReader::~ThermalZoneReader()
{
    close();
}

const SourcedFigure& ThermalZoneReader::read()
{
    if (!retry_.ready(query_ != nullptr, [this] { return open(); })) {
        win_sensors::show_missing(figure_, NO_ZONE);
        return figure_;
    }
    switch (read_hottest()) {
    case Outcome::reading:
        break;
    case Outcome::no_zone:
        win_sensors::show_missing(figure_, NO_ZONE);
        break;
    case Outcome::failed:
        close();
        retry_.look_next();
        win_sensors::show_missing(figure_, READ_FAILED);
        break;
    }
    return figure_;
}

bool ThermalZoneReader::open()
{
    PDH_HQUERY query = nullptr;
    if (calls_->open_query(query) != ERROR_SUCCESS || query == nullptr)
        return false;
    PDH_HCOUNTER counter = nullptr;
    if (calls_->add_english_counter(query, COUNTER_PATH, counter) != ERROR_SUCCESS) {
        // A query that does not close has nothing of ours left to free.
        (void)calls_->close_query(query);
        return false;
    }
    query_ = query;
    counter_ = counter;
    return true;
}

void ThermalZoneReader::close()
{
    if (query_ == nullptr)
        return;
    (void)calls_->close_query(query_);
    query_ = nullptr;
    counter_ = nullptr;
}

ThermalZoneReader::Outcome ThermalZoneReader::read_hottest()
{
    if (calls_->collect_query_data(query_) != ERROR_SUCCESS)
        return Outcome::failed;
    DWORD count = 0;
    const PDH_STATUS status = fetch_zones(count);
    if (status == status_of(PDH_CSTATUS_NO_INSTANCE) || status == status_of(PDH_NO_DATA))
        return Outcome::no_zone;
    if (status != ERROR_SUCCESS)
        return Outcome::failed;
    const PDH_FMT_COUNTERVALUE_ITEM_W* hottest = hottest_zone(items_.data(), count);
    if (hottest == nullptr)
        return Outcome::no_zone;
    remember_zone(hottest->szName != nullptr ? hottest->szName : L"");
    win_sensors::show_value(figure_, hottest->FmtValue.doubleValue - ZERO_CELSIUS_IN_KELVIN,
                            zone_source_);
    return Outcome::reading;
}

// The zones into `items_`, which grows when PDH asks for more room: once
// for the first reading, and again only when zones appear.
PDH_STATUS ThermalZoneReader::fetch_zones(DWORD& count)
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

void ThermalZoneReader::remember_zone(const wchar_t* name)
{
    if (zone_name_ == name && !zone_source_.empty())
        return;
    zone_name_ = name;
    zone_source_ = "ACPI thermal zone " + win_text::utf8_of(name);
}
