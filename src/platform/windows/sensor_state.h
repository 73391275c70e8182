#pragma once

// What the Windows temperature and GPU readers share: how a figure changes
// without allocating from tick to tick, and how often a sensor that could
// not be set up is looked for again.

#include "platform/system_stats.h"

#include <string>

namespace win_sensors {

// A value from `source`. The texts are copied only when they change, into
// room the figure already has.
inline void show_value(SourcedFigure& figure, double value, const std::string& source)
{
    figure.value = value;
    if (figure.source != source)
        figure.source = source;
    figure.missing.clear();
}

// No value, for the reason given.
inline void show_missing(SourcedFigure& figure, const char* reason)
{
    figure.value.reset();
    figure.source.clear();
    if (figure.missing != reason)
        figure.missing = reason;
}

// Counts readings until a sensor that was not found is looked for again: the
// look costs more than a reading, and hardware seldom comes and goes.
class SetupRetry {
public:
    static constexpr int READINGS_BETWEEN = 60;

    // Whether the sensor is ready for this reading: it was already, or this
    // reading may look for it and `set_up()` finds it. Each call is one
    // reading.
    template <typename SetUp>
    bool ready(bool already, SetUp set_up)
    {
        if (already)
            return true;
        if (wait_ > 0) {
            --wait_;
            return false;
        }
        if (set_up())
            return true;
        wait_ = READINGS_BETWEEN;
        return false;
    }

    // The next reading looks at once, as after a read that failed.
    void look_next() { wait_ = 0; }

private:
    int wait_ = 0;
};

} // namespace win_sensors
