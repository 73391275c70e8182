#pragma once

#include "platform/battery.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The time a battery needs to empty or to fill, from its charge and the
// mean of its last few rates: a single rate jumps with every spike of load.
// The rates are forgotten when the battery's state changes, since a
// charging rate says nothing of the discharge to come.
class BatteryTime {
public:
    static constexpr std::size_t RATES_KEPT = 10;

    // Forgets every rate.
    void restart();
    // Takes a reading; the hours to empty (discharging) or to full
    // (charging), or none when the state has no such time or no rate is
    // known.
    std::optional<double> next(const BatteryDetails& battery);

private:
    std::optional<BatteryState> state_;
    std::array<double, RATES_KEPT> rates_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

// "2 h 05 min", "45 min", "under a minute", in the user's language; none
// for hours beyond belief.
std::optional<QString> duration_text(double hours);
