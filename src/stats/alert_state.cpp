#include "stats/alert_state.h"

namespace {

// The timer's slack lets a tick come a moment early; the reading still
// stands for a whole tick's second.
constexpr std::chrono::milliseconds TICK_SLACK{250};

bool clear_of_level(const AlertRule& rule, double value)
{
    return rule.side == AlertSide::HIGH ? value <= rule.level - AlertState::MARGIN
                                        : value >= rule.level + AlertState::MARGIN;
}

} // namespace

bool at_level(const AlertRule& rule, double value)
{
    return rule.side == AlertSide::HIGH ? value >= rule.level : value <= rule.level;
}

bool AlertState::feed(const AlertRule& rule, const AlertReading& reading, Clock::time_point now)
{
    if (!rule.on || reading.relieved) {
        reset();
        return false;
    }
    if (!reading.value) {
        run_since.reset();
        return active_;
    }
    const double value = *reading.value;
    const bool flips = active_ ? lasted(clear_of_level(rule, value), CALM_TIME, now)
                               : lasted(at_level(rule, value), rule.sustain, now);
    if (flips) {
        active_ = !active_;
        run_since.reset();
    }
    return active_;
}

void AlertState::reset()
{
    active_ = false;
    run_since.reset();
}

bool AlertState::lasted(bool holding, Clock::duration needed, Clock::time_point now)
{
    if (!holding) {
        run_since.reset();
        return false;
    }
    if (!run_since)
        run_since = now;
    return now - *run_since + TICK_SLACK >= needed;
}
