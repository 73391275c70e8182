#include "stats/battery_time.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Beyond this a figure is noise (an idle rate near zero), not a time.
constexpr double MOST_HOURS = 100.0;

} // namespace

void BatteryTime::restart()
{
    state_.reset();
    count_ = 0;
    next_ = 0;
}

std::optional<double> BatteryTime::next(const BatteryDetails& battery)
{
    if (state_ != battery.state) {
        restart();
        state_ = battery.state;
    }
    if (battery.rate > 0 && std::isfinite(battery.rate)) {
        rates_[next_] = battery.rate;
        next_ = (next_ + 1) % RATES_KEPT;
        count_ = std::min(count_ + 1, RATES_KEPT);
    }
    if (count_ == 0)
        return std::nullopt;
    double sum = 0.0;
    for (std::size_t i = 0; i < count_; ++i)
        sum += rates_[i];
    const double rate = sum / static_cast<double>(count_);
    switch (battery.state) {
    case BatteryState::DISCHARGING:
        return std::max(battery.remaining, 0.0) / rate;
    case BatteryState::CHARGING:
        return std::max(battery.full - battery.remaining, 0.0) / rate;
    default:
        return std::nullopt;
    }
}

std::optional<QString> duration_text(double hours)
{
    if (!std::isfinite(hours) || hours < 0 || hours >= MOST_HOURS)
        return std::nullopt;
    const long minutes = std::lround(hours * 60.0);
    if (minutes < 1)
        //: The battery's time to full or empty, when it is less than a minute.
        return QCoreApplication::translate("Card", "under a minute");
    if (minutes < 60)
        //: Minutes, abbreviated as the desktop's clock abbreviates them: "45 min".
        return QCoreApplication::translate("Card", "%1 min").arg(minutes);
    //: Hours and minutes, abbreviated: "2 h 05 min".
    return QCoreApplication::translate("Card", "%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
