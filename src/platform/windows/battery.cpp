#include "platform/windows/battery.h"

#include "platform/windows/system_library.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace win_stats {

std::optional<BatteryReading> battery_from_power_status(const SYSTEM_POWER_STATUS& status)
{
    constexpr BYTE NO_BATTERY = 128;
    constexpr BYTE UNKNOWN_STATUS = 255;
    if (status.BatteryFlag == UNKNOWN_STATUS || (status.BatteryFlag & NO_BATTERY) != 0)
        return std::nullopt;
    // 255 means "unknown"; anything else above 100 is no charge either.
    if (status.BatteryLifePercent > 100)
        return std::nullopt;
    BatteryReading reading;
    reading.percent = status.BatteryLifePercent;
    reading.percent_is_whole = true;
    reading.power_plugged = status.ACLineStatus == 1;
    return reading;
}

} // namespace win_stats

namespace {

// BATTERY_UNKNOWN_RATE
constexpr DWORD UNKNOWN_RATE = 0x80000000UL;
constexpr double MILLI = 1000.0;

BatteryState state_of(const SYSTEM_BATTERY_STATE& battery)
{
    if (battery.Charging)
        return BatteryState::CHARGING;
    if (battery.Discharging)
        return BatteryState::DISCHARGING;
    if (battery.AcOnLine)
        return battery.RemainingCapacity >= battery.MaxCapacity ? BatteryState::FULL
                                                                : BatteryState::NOT_CHARGING;
    return BatteryState::UNKNOWN;
}

// The flow's size in watts from the system's signed milliwatts (negative
// while discharging).
double watts_of(DWORD rate)
{
    if (rate == UNKNOWN_RATE)
        return 0.0;
    const auto milliwatts = static_cast<std::int32_t>(rate);
    return std::fabs(static_cast<double>(milliwatts)) / MILLI;
}

class SystemBatteryCalls final : public BatteryCalls {
public:
    nt::Status battery_state(SYSTEM_BATTERY_STATE& state) override
    {
        const auto call = powrprof.resolve(call_nt_power_information_, "CallNtPowerInformation");
        return call != nullptr ? call(SystemBatteryState, nullptr, 0, &state, sizeof(state))
                               : nt::PROCEDURE_NOT_FOUND;
    }

private:
    SystemLibrary powrprof{L"powrprof.dll"};
    decltype(CallNtPowerInformation)* call_nt_power_information_ = nullptr;
};

} // namespace

std::unique_ptr<BatteryCalls> make_system_battery_calls()
{
    return std::make_unique<SystemBatteryCalls>();
}

WindowsBattery::WindowsBattery(std::unique_ptr<BatteryCalls> calls)
    : calls_(std::move(calls))
{
}

std::optional<BatteryReading> WindowsBattery::read()
{
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status))
        return std::nullopt;
    return win_stats::battery_from_power_status(status);
}

std::optional<BatteryDetails> WindowsBattery::read_details()
{
    SYSTEM_BATTERY_STATE state{};
    if (!nt::succeeded(calls_->battery_state(state)) || !state.BatteryPresent)
        return std::nullopt;
    BatteryDetails details;
    details.state = state_of(state);
    details.remaining = state.RemainingCapacity / MILLI;
    details.full = state.MaxCapacity / MILLI;
    details.rate = watts_of(state.Rate);
    return details;
}

std::unique_ptr<BatteryReader> make_battery_reader()
{
    return std::make_unique<WindowsBattery>(make_system_battery_calls());
}
