#pragma once

#include "platform/user_text.h"
#include "platform/figure_reader.h"
#include "platform/sourced_figure.h"

#include <memory>

// Why the temperature figure shows none on a machine without any sensor
// that the rules of its system accept.
constexpr const char* NO_TEMPERATURE_SENSOR =
    QT_TRANSLATE_NOOP("Reason", "no temperature sensor found");

// The CPU's temperature in degrees Celsius, from one sensor that the rules
// of the system choose. The sensor is chosen at the first reading and again
// when a reading of it fails; a search that finds none is paced (see
// SearchPacing).
class CpuTemperatureReader : public FigureReader {
public:
    // The temperature and its sensor, or why there is none; refreshed in
    // place by the next call.
    virtual const SourcedFigure& read() = 0;
    // Every sensor the temperature is chosen from, with its value now, and
    // the one `read()` reads chosen.
    virtual void read_candidates(Candidates& sensors) = 0;
};

std::unique_ptr<CpuTemperatureReader> make_cpu_temperature_reader();
